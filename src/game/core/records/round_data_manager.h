#pragma once

#include "engine/scene/component.h"
#include "game/core/records/round_data.h"

/// Counts what happens in a run, and adds some of it to the slot's totals. Kept across scenes, so the counters can
/// still be read in the hub.
class RoundDataManager : public Component, public IRoundDataPersistence {
public:
    static inline Ref<RoundDataManager> instance;

    int roundIndex = 0;
    int goldGot = 0;
    int diamondGot = 0;
    int diamondLost = 0;
    int waveReached = 0;
    int monstersKilled = 0;
    int truckHittedTime = 0;
    int upgradeTime = 0;
    int truckLifeMaxValue = 0;
    int truckRepairTime = 0;
    int weaponCount = 0;
    int relicCount = 0;
    int deepReached = 0;
    int goldCountSpent = 0;
    int goldCountSpentInDevice = 0;
    float truckMoveSpeedMaxValue = 0;
    float roundLastTime = 0;
    float roundBeginTime = 0;
    float roundOverTime = 0;
    int tilesDestroyedCount = 0;

    void OnCreate() override;
    void SaveData(RoundData& roundData) override;

    /// Zeroes the counters and notes the time.
    void NewRoundBegin();
    /// Gives the run its number and stops its clock.
    void RoundEnd();
    /// Takes the diamonds, the wave, the kills and the run's length as they stand, and reports the planet's progress.
    void GetCurrentData();
    /// 0 for a name that is no counter.
    float GetValueByString(std::string_view valueName) const;
    void ResetData() { waveReached = 0; }

    /// `count` is the gold that is held now.
    void SetGoldGot(int count);
    void SetDiamondGot(int count) { diamondGot = count; }
    void SetDiamondLost(int count) { diamondLost = count; }
    void SetWaveReached(int index);
    void SetTilesDestroyedCount(int count) { tilesDestroyedCount = count; }
    void MonstersKillCountPlusOne();
    void UpgradeTimePlusOne();
    void TruckHittedTimePlusOne() { ++truckHittedTime; }
    void TruckRepairTimePlusOne() { ++truckRepairTime; }
    void RelicCountPlusOne() { ++relicCount; }
    void UpdateWeaponCount(int count) { weaponCount = count; }
    void UpdateGoldCountSpent(int count) { goldCountSpent += count; }
    void UpdateGoldCountSpentInDevice(int count) { goldCountSpentInDevice += count; }
    void UpdateDeepReached(int deep) { deepReached = std::max(deepReached, deep); }
    void UpdateTruckLifeMaxValue(int valueMax) { truckLifeMaxValue = std::max(truckLifeMaxValue, valueMax); }
    void UpdateTruckMoveSpeedMaxValue(float moveSpeed) {
        truckMoveSpeedMaxValue = std::max(truckMoveSpeedMaxValue, moveSpeed);
    }

private:
    void MeasureRound();

    bool ended = false;
};
