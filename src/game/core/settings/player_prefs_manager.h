#pragma once

#include "engine/scene/component.h"
#include "game/core/save/data_persistence.h"

/// The chosen level, truck and mining tool live in the settings, under these fields' names; this carries them to and
/// from the save slot. Kept across scenes.
class PlayerPrefsManager : public Component, public IDataPersistence {
public:
    static inline Ref<PlayerPrefsManager> instance;
    static constexpr int levelCount = 6;
    static constexpr int truckCount = 4;
    static constexpr int miningToolCount = 4;

    int LevelIndex = 0;
    int truckIndex = 0;
    int miningToolIndex = 0;

    /// The current choices. One that is out of range reads as 0.
    static int StoredLevel();
    static int StoredTruck();
    static int StoredMiningTool();

    void OnCreate() override;
    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;

    void SetValueToPrefs();

private:
    void GetValueFromPrefs();
};
