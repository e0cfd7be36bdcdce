/*
 * Carries the three chosen indices between the save slot and the settings, with the fields as a
 * stopover. Loading goes from slot to fields to settings; saving goes from settings to fields to
 * slot.
 */
#include "game/core/settings/player_prefs_manager.h"

#include "engine/base/settings.h"
#include "engine/scene/scene.h"

COMPONENT(PlayerPrefsManager, Component, ORDER(-700), FIELDS(LevelIndex, truckIndex, miningToolIndex),
          OPERATIONS(SetValueToPrefs));

// The count is the limit for a valid index: with 6 levels, 5 is kept and 6 reads as 0.
int PlayerPrefsManager::StoredLevel() { return Service<Settings>().GetIndex("LevelIndex", levelCount); }
int PlayerPrefsManager::StoredTruck() { return Service<Settings>().GetIndex("truckIndex", truckCount); }
int PlayerPrefsManager::StoredMiningTool() { return Service<Settings>().GetIndex("miningToolIndex", miningToolCount); }

void PlayerPrefsManager::OnCreate() { KeepFirst(instance, this); }

void PlayerPrefsManager::LoadData(const GameData& data) {
    LoadFields(*this, "Index", data.playerPrefsList);
    SetValueToPrefs();
}

void PlayerPrefsManager::SaveData(GameData& data) {
    // Must come before SaveFields, or the slot would receive the indices of the last load instead
    // of the current choices.
    GetValueFromPrefs();
    SaveFields(*this, "Index", data.playerPrefsList);
}

void PlayerPrefsManager::SetValueToPrefs() {
    Settings& settings = Service<Settings>();
    settings.Together([&] {
        ScanFields<int>(*this, "Index", [&](std::string_view name, int index) { settings.SetInt(name, index); });
    });
}

void PlayerPrefsManager::GetValueFromPrefs() {
    LevelIndex = StoredLevel();
    truckIndex = StoredTruck();
    miningToolIndex = StoredMiningTool();
}
