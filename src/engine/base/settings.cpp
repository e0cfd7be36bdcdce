/*
 * Holds settings in a map that is filled from the file at construction and printed back whole on a
 * change. Typed getters go through Get, setters through Set, and whatever alters the map ends in
 * Save, which Together can postpone.
 */
#include "engine/base/settings.h"

#include "engine/base/files.h"
#include "engine/base/json_document.h"
#include "engine/base/services.h"

namespace {

std::string SettingsPath() { return Service<Files>().Path("settings.json"); }

}  // namespace

Settings::Settings() {
    // Asking for Files here makes it the older service, so it is destroyed after Settings.
    Service<Files>().Load(SettingsPath(), [this](std::string_view text) { Parse(text); });
}

template <class T>
T Settings::Get(std::string_view key, T fallback) const {
    const auto entry = values.find(key);
    // get_if gives null for another type, so a stored 1.5 read by GetInt yields the fallback.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Settings::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float Settings::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

int Settings::GetIndex(std::string_view key, int count) const {
    const int index = GetInt(key);
    return index >= 0 && index < count ? index : 0;
}

void Settings::Set(std::string_view key, Value value) {
    // The value is passed as a copy, so it is still whole for the comparison and the move below.
    const auto [entry, added] = values.try_emplace(std::string(key), value);
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    Save();
}

void Settings::Together(const std::function<void()>& changes) {
    writeHeld = true;
    changes();
    writeHeld = false;
    // Changes that altered nothing leave no write owed, and the file is not touched.
    if (writeOwed) Save();
}

void Settings::Delete(std::string_view key) {
    if (values.erase(std::string(key))) Save();
}

void Settings::DeleteAll() {
    values.clear();
    Save();
}

void Settings::Parse(std::string_view text) {
    const JsonDocument document = ParseJsonObject(text);
    // Filled apart from `values`, which stays as it was if reading an entry throws.
    decltype(values) parsed;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            parsed[key] = value.get<std::string>();
        } else if (value.is_number_float()) {
            parsed[key] = value.get<float>();
        } else if (!value.is_null()) {  // A float that is not finite is written as null.
            parsed[key] = JsonInt(value);
        }
    }
    values = std::move(parsed);
}

void Settings::Save() {
    // While held, this only notes the debt; otherwise it clears it, as this call pays it.
    writeOwed = writeHeld;
    if (writeHeld) return;
    JsonDocument document = JsonDocument::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    Service<Files>().Replace(SettingsPath(), PrintJson(document));
}
