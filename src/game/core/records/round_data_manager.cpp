/*
 * Collects a run's statistics between NewRoundBegin and RoundEnd. Game code reports events as they
 * happen, while GetCurrentData pulls diamonds, waves and kills from their managers. Some setters
 * also pass their change on to PlayerRoundManager's lasting totals. SaveData then copies a few
 * counters into the run's record.
 */
#include "game/core/records/round_data_manager.h"

#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"
#include "game/core/records/player_round_manager.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/unlocks/planet_progress_manager.h"

COMPONENT(RoundDataManager, Component, ORDER(-700),
          FIELDS(roundIndex, goldGot, diamondGot, diamondLost, waveReached, monstersKilled, truckHittedTime,
                 upgradeTime, truckLifeMaxValue, truckRepairTime, weaponCount, relicCount, deepReached, goldCountSpent,
                 goldCountSpentInDevice, truckMoveSpeedMaxValue, roundLastTime, roundBeginTime, roundOverTime,
                 tilesDestroyedCount),
          OPERATIONS(NewRoundBegin, GetCurrentData, ResetData));

void RoundDataManager::OnCreate() { KeepFirst(instance, this); }

void RoundDataManager::SaveData(RoundData& roundData) {
    // Filled by position, so the order must follow RoundData's members; two swapped ints would
    // still compile.
    roundData = {roundIndex, diamondGot, diamondLost, waveReached, monstersKilled, roundLastTime};
}

void RoundDataManager::NewRoundBegin() {
    // The run number is an int field like the counters, so the scan below clears it too and it has
    // to be put back.
    const int latestRun = roundIndex;
    ScanFields<int>(*this, "", [](std::string_view, int& counter) { counter = 0; });
    ScanFields<float>(*this, "", [](std::string_view, float& counter) { counter = 0; });
    roundIndex = latestRun;
    // Has to follow the scans, which would zero it.
    roundBeginTime = float(Time::Now());
    ended = false;
}

void RoundDataManager::RoundEnd() {
    // The run is not counted yet: after 4 finished runs this one is number 5. Called after
    // PlayerRoundEnd, it would be one too high.
    roundIndex = PlayerRoundManager::instance->playerRound + 1;
    MeasureRound();
    ended = true;
}

void RoundDataManager::MeasureRound() {
    roundOverTime = float(Time::Now());
    // Rounded to the nearest second: from 100.2 to 163.9 is 63.7, kept as 64.
    roundLastTime = float(RoundToInt(roundOverTime - roundBeginTime));
}

void RoundDataManager::GetCurrentData() {
    diamondGot = MoneyManager::instance->thisRoundDiamondGot;
    diamondLost = MoneyManager::instance->thisRoundDiamondLost;
    // In a scene without a MonsterManager, the wave and the kills keep their last values.
    if (const auto waves = MonsterManager::instance) {
        waveReached = waves->waveIndex;
        monstersKilled = waves->monsterKilledCount;
    }
    // Once the run has ended its length is fixed, however much later this is called.
    if (!ended) MeasureRound();
    if (PlanetProgressManager::instance) PlanetProgressManager::instance->UpdateNewPlanetProgress(waveReached);
}

float RoundDataManager::GetValueByString(std::string_view valueName) const {
    // Tries the int fields first, then the floats, so one name serves both kinds.
    if (const int* counter = FieldOf<int>(*this, valueName)) return float(*counter);
    const float* counter = FieldOf<float>(*this, valueName);
    return counter ? *counter : 0;
}

void RoundDataManager::SetGoldGot(int count) {
    // Only the change is added to the total: going from 30 to 45 adds 15. `goldGot` must therefore
    // be updated afterwards.
    if (PlayerRoundManager::instance) PlayerRoundManager::instance->goldCountTotal += count - goldGot;
    goldGot = count;
}

void RoundDataManager::SetWaveReached(int index) {
    if (!GameManager::instance->InTutorial()) waveReached = index;
}

void RoundDataManager::MonstersKillCountPlusOne() {
    ++monstersKilled;
    // Tutorial kills count for the run but not for the slot's total.
    if (PlayerRoundManager::instance && !GameManager::instance->InTutorial())
        ++PlayerRoundManager::instance->monsterKillCountTotal;
}

void RoundDataManager::UpgradeTimePlusOne() {
    ++upgradeTime;
    if (PlayerRoundManager::instance) ++PlayerRoundManager::instance->upgradeTimeTotal;
}
