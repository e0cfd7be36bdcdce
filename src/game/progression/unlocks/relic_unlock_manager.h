#pragma once

#include "engine/scene/component.h"
#include "game/core/save/data_persistence.h"

class BluePrintDataSO;
class DeviceDataSO;
class RelicDataSO;

// clang-format off
/// The flags <stem>Unlock, in the order in which profile levels set them. They are save keys, misspellings included.
#define UNLOCK_LADDER(ROW) \
    ROW(compensation) ROW(discountToday) ROW(energyShield) ROW(machineOil) ROW(sevenTimePass) ROW(fundsTransfer) \
    ROW(giveaway) ROW(goldenEgg) ROW(hammer) ROW(insurance) ROW(loneWolf) ROW(ironShield) ROW(overTimePay) \
    ROW(partner) ROW(radar) ROW(rangEnhancement) ROW(showcase) ROW(battery) ROW(electronicTransformer) \
    ROW(supplyBox) ROW(taxRefund) ROW(bestEmployeeAward) ROW(explorerMedal) ROW(elephant) ROW(priceCeiling) \
    ROW(enegineerCertificate) ROW(workingGloves) ROW(lifesavingHelmet) ROW(heavyHoe) ROW(bulletFragile) \
    ROW(mechanicalFragile) ROW(electronicSlowDown) ROW(electronicOnFire) ROW(biochemistryFrozen) ROW(energyStuned) \
    ROW(energyPoisoned) ROW(windfall) ROW(luckyKey) ROW(ironAx) ROW(shotPutBall) ROW(windPower) ROW(gamingChair) \
    ROW(energyRouter) ROW(whetstone) ROW(goldenDagger) \
    ROW(miningBombSpawnerMiningDevice) ROW(horizontalMiningLaserMiningDevice) ROW(instantReturnMiningDevice) \
    ROW(lineToTruckMiningMiningDevice) ROW(mineralTeleportMiningDevice) ROW(miningElectronicTowerMiningDevice) \
    ROW(miningRocketMiningDevice) ROW(verticalAutoAbsorbMiningDevice) ROW(verticalAutoDigMiningDevice)
// clang-format on

#define DECLARE_UNLOCK(stem) bool stem##Unlock = false;

/// Which relics and mining devices the profile has unlocked, and what is new to the player. Kept across scenes.
class RelicUnlockManager : public Component, public IDataPersistence {
public:
    static inline Ref<RelicUnlockManager> instance;

    /// The flags set since a run's reward choice last offered them.
    std::vector<std::string> thisRoundRelicList, thisRoundMiningDeviceList;
    std::vector<std::string> relicRemindList;  ///< Keys that the library marks as new.
    std::vector<std::string> targetRelicList;  ///< The flags that the latest level chose from.
    /// The cards of the hub's loot summary.
    std::vector<Ref<RelicDataSO>> roundLootRelicDataSOList;
    std::vector<Ref<DeviceDataSO>> roundLootDeviceDataSOList;
    std::vector<Ref<BluePrintDataSO>> roundLootBluePrintDataSOList;

    UNLOCK_LADDER(DECLARE_UNLOCK)

    /// How the flags spell that relic's key.
    static std::string_view FlagStem(std::string_view relicName);

    void OnCreate() override;
    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
    void ForgetSlot() override { ClearRoundUnlockList(); }

    /// The reward for reaching that profile level: a device at 1, 4, 7 ..., otherwise a relic. When none is left, the
    /// card "allUnlocked". The assets' locks follow at the next load.
    void UnlockNextRelic(int playerFileLevel);
    /// Unlocks one relic out of turn, if it is locked.
    void UnlockRelic(const std::string& relicName);
    /// Each shows the card of the asset that the name mentions, if any, and adds it to the run's loot.
    void ShowUnlockRelic(const std::string& relicName);
    void ShowUnlockMiningTool(const std::string& toolName);
    void ShowThisRoudnUnlockRelicInSpace();

    /// A device without a flag is never locked.
    bool deviceLocked(const std::string& deviceName);
    /// "12/54"
    std::string GetRelicUnlockProgress();
    /// Writes the flags into the relic assets' `locked`.
    void SetAllRelicState();

    void RelicRemindRemove(const std::string& key);
    bool HasAtLeastOneLoot() const;
    void ClearRoundLoot();
    /// Forgets all that is new.
    void ClearRoundUnlockList();
    /// Locks everything again, and saves.
    void ResetAllData();

private:
    bool* RelicFlag(std::string_view relicName);
};
