#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

/// The player's lasting key-value settings: `Service<Settings>()`, kept as "settings.json" in the data folder.
/// The file is read on first use, and every change is written at once. A damaged file is set aside.
/// A key that is absent, or holds another type, reads as the fallback.
class Settings {
public:
    Settings();

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    /// A switch is stored as the integer 1 or 0, and is on exactly when the stored value is 1.
    bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) == 1; }
    /// An integer that chooses one of `count` things; one that is out of range reads as 0.
    int GetIndex(std::string_view key, int count) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void SetBool(std::string_view key, bool value) { SetInt(key, value); }

    /// Runs `changes`, and writes the file once for all of them.
    void Together(const std::function<void()>& changes);

    bool Has(std::string_view key) const { return values.contains(key); }
    void Delete(std::string_view key);
    void DeleteAll();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);
    void Parse(std::string_view text);
    void Save();

    std::map<std::string, Value, std::less<>> values;
    bool writeHeld = false;
    bool writeOwed = false;
};
