#pragma once

#include "engine/scene/component.h"
#include "game/core/save/data_persistence.h"

// Every number the player can upgrade is a stem, such as `gunDamage`, with the fields <stem>Level, <stem>Value,
// <stem>NextValue, <stem>Price and, where the hub sells it, <stem>LevelPermanent. A manager lists its stems in a table
// of ROW(stem, value, price) and passes these macros for ROW to declare, register and compute them.

#define DECLARE_STEM(stem, ...)           \
    int stem##Level = 0, stem##Price = 0; \
    float stem##Value = 0, stem##NextValue = 0;
#define DECLARE_SAVED_STEM(stem, ...) DECLARE_STEM(stem) int stem##LevelPermanent = 0;

#define STEM_FIELDS(stem, ...) stem##Level, stem##Value, stem##NextValue, stem##Price,
#define SAVED_STEM_FIELDS(stem, ...) STEM_FIELDS(stem) stem##LevelPermanent,

#define COMPUTE_STEM(stem, value, price)                                             \
    {                                                                                \
        const auto valueAt = [&]([[maybe_unused]] int L) -> float { return value; }; \
        const int L = stem##Level;                                                   \
        stem##Value = valueAt(L);                                                    \
        stem##NextValue = valueAt(L + 1);                                            \
        stem##Price = price;                                                         \
    }

/// A table of upgrades whose fields are addressed by name. A name it does not have reads as 0 and changes nothing.
class DataManagerBase : public Component {
public:
    /// Before the game flow and everything else that reads a table when it starts.
    static constexpr int order = -900;

    /// The level curve: its slope grows by `amplitude` after each of the first three runs of `gap` levels.
    static constexpr int levelFixed(int level, int gap = 4, int amplitude = 1) {
        int fixed = level;
        for (int bend = 1; bend <= 3; ++bend) fixed += amplitude * std::max(0, level - bend * gap);
        return fixed;
    }

    void OnCreate() override { SetData(); }
    /// Every scene begins at the permanent levels.
    void OnStart() override;

    virtual float GetValueByString(const std::string& valueName);
    virtual int GetLevelByString(const std::string& valueName);
    virtual int GetPriceByString(const std::string& valueName);
    /// Raises the level of that name by one and recomputes.
    virtual void UpdateLevel(const std::string& valueName);
    /// Recomputes values, next values and prices from the levels.
    virtual void SetData() {}

    // None of the following recomputes.
    void PermanentLevelsToTemporaryLevels();
    void TemporaryLevelsToPermanentLevels();
    void LoadAllLevels() { PermanentLevelsToTemporaryLevels(); }
    void SaveAllLevelsPermanent() { TemporaryLevelsToPermanentLevels(); }
    /// Zeroes run and permanent levels.
    void ResetAllLevels();
    /// The run-level names that contain the word, its first letter in lower case: "Gun" gives "gunDamageLevel", ...
    std::vector<std::string> AllValueNamesContainString(const std::string& word);
    void UpgradeAllLevelsWithString(const std::string& word);

protected:
    /// `levelFixed`, short enough for a table.
    static constexpr int lf(int level, int gap = 4, int amplitude = 1) { return levelFixed(level, gap, amplitude); }

    /// The run-level names that contain the text as it stands.
    std::vector<std::string> RunLevelNames(std::string_view text);
};

/// A table whose permanent levels are kept in one dictionary of the save record.
class SavedDataManager : public DataManagerBase, public IDataPersistence {
public:
    void OnCreate() override;
    void OnDestroy() override;

    /// Loads the permanent levels only.
    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;

protected:
    explicit SavedDataManager(IntDictionary GameData::*saveList) : saveList(saveList) {}

private:
    IntDictionary GameData::*saveList;
};
