/*
 * Keeps five wave records and moves them to and from the save data through one table that pairs
 * each field here with its field in GameData. The position in that table is the level index, so
 * updating, reading and summing use it too. An update changes only the value in memory; SaveData
 * copies it out.
 */
#include "game/progression/unlocks/planet_progress_manager.h"

#include "engine/scene/scene.h"
#include "game/core/settings/player_prefs_manager.h"

COMPONENT(PlanetProgressManager, Component,
          FIELDS(firstPlanetProgress, secondPlanetProgress, thirdPlanetProgress, fourthPlanetProgress,
                 fifthPlanetProgress),
          OPERATIONS(UpdateNewPlanetProgress, ResetData));

namespace {

struct Record {
    // Pointers to members, so one constant row serves whichever manager and GameData are at hand.
    int PlanetProgressManager::*held;
    int GameData::*saved;
};

/// By level index.
constexpr std::array<Record, 5> records{{
    {&PlanetProgressManager::firstPlanetProgress, &GameData::firstPlanetProgress},
    {&PlanetProgressManager::secondPlanetProgress, &GameData::secondPlanetProgress},
    {&PlanetProgressManager::thirdPlanetProgress, &GameData::thirdPlanetProgress},
    {&PlanetProgressManager::fourthPlanetProgress, &GameData::fourthPlanetProgress},
    {&PlanetProgressManager::fifthPlanetProgress, &GameData::fifthPlanetProgress},
}};

bool HasRecord(int levelIndex) { return levelIndex >= 0 && levelIndex < std::ssize(records); }

}  // namespace

void PlanetProgressManager::OnCreate() { KeepFirst(instance, this); }

void PlanetProgressManager::LoadData(const GameData& data) {
    for (auto [held, saved] : records) this->*held = data.*saved;
}

void PlanetProgressManager::SaveData(GameData& data) {
    for (auto [held, saved] : records) data.*saved = this->*held;
}

void PlanetProgressManager::UpdateNewPlanetProgress(int waveReached) {
    const int levelIndex = PlayerPrefsManager::StoredLevel();
    // The index is checked before it reaches the table, which has no bounds check of its own.
    if (SceneName() != "Planet" || !HasRecord(levelIndex)) return;
    int& best = this->*records[levelIndex].held;
    // Never lowers a record: with a best of 12, wave 9 leaves 12 and wave 15 makes it 15.
    best = std::max(best, waveReached);
    if (levelIndex == 1) Log("save second planet progress");
}

int PlanetProgressManager::ProgressOf(int levelIndex) const {
    return HasRecord(levelIndex) ? this->*records[levelIndex].held : 0;
}

float PlanetProgressManager::progressTotal() const {
    float total = 0;
    for (const Record& record : records) total += this->*record.held;
    return total;
}
