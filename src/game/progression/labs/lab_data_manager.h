/*
 * Holds the lab upgrades as one table, LAB_STEMS, from which the fields, their registration and
 * their computed values are generated, so a row is written in one place. Each use passes two
 * macros, one for the regular rows and one for the ODD rows. Loading a slot resets the levels,
 * loads the saved ones and ends with SetData, so that values and prices follow the loaded levels.
 * The diamond generator reads its values through the shared instance.
 */
#pragma once

#include "game/core/levels/data_manager_base.h"

// The ODD rows are stems whose field names depart from the pattern; they, and the rows of 0, have no effect.
// clang-format off
//      stem                              value at level L  price of the next level
#define LAB_STEMS(ROW, ODD) \
    ROW(diamondAutoSpawnerSpeed,          (L + 2) * 0.05f,  10 * L + 15) \
    ROW(diamondAutoSpawnerCapacity,       5 * L + 10,       10 * L + 15) \
    ROW(diamondAutoSpawnerCount,          L + 1,            10 * L + 15) \
    ROW(monsterResearchLifeMultiplier,    -L * 0.05f,       2 * L + 3) \
    ROW(monsterResearchDiamondDropChance, 0.02f * L,        2 * L + 3) \
    ROW(monsterResearchRelicDropChance,   0.001f * L,       2 * L + 3) \
    ROW(planetResearchMineralQuality,     0.5f * (L + 2),   2 * L + 3) \
    ROW(planetResearchTileDropCoinChance, 0.01f * L,        2 * L + 3) \
    ROW(bankReallocatePercent,            0,                0) \
    ROW(relicResearchChooseCount,         0,                0) \
    ODD(relicResearchRefreshTimeLevel, relicResearchRefreshTimeLevelPermanent, relicReseatchRefreshTimePrice, \
        relicResearchRefreshTimeValue, relicResearchRefreshTimeNextValue) \
    ROW(truckRepairSpeed,                 0,                0) \
    ROW(truckRepairValue,                 0,                0) \
    ODD(truckRepairMeleeDamageReduceLevel, truckMeleeDamageReduceLevelPermanent, truckRepairMeleeDamageReducePrice, \
        truckRepairMeleeDamageReduceValue, truckRepairMeleeDamageReduceNextValue) \
    ODD(truckRepairRemoteDamageReduceLevel, truckRemoteDamageReduceLevelPermanent, truckRepaitRemoteDamageReducePrice, \
        truckRepairRemoteDamageReduceValue, truckRepairRemoteDamageReduceNextValue) \
    ROW(planetShopItemsCount,             0,                0) \
    ROW(planetShopPriceDiscount,          0,                0) \
    ODD(planetOldWeaponRepairPriceLevel, planetOldWeaponRepairPriceLevelPermanent, planetOldWeaponRepairPricePrice, \
        planetOldWeaponRepairValue, planetOldWeaponRepairPriceNextValue) \
    ROW(planetOldWeaponUpgradePrice,      0,                0) \
    ROW(truckRailLength,                  0,                0) \
    ROW(truckRailSpeed,                   0,                0) \
    ODD(truckRailBuffLevel, truckRailBuffLevelPermanent, truckRailBuffPrice, \
        truckRailBuggValue, truckRailBuggNextValue) \
    ROW(deviceResearchBeginCount,         0,                0) \
    ROW(deviceResearchBeginLevel,         0,                0) \
    ROW(deviceResearchPriceDiscount,      0,                0) \
    ROW(planetPortalPrice,                0,                0) \
    ROW(planetPortalSpeed,                0,                0) \
    ROW(detectionTowerRange,              0,                0) \
    ROW(detectionTowerPriceDiscount,      0,                0)
// clang-format on

#define DECLARE_ODD_LAB_STEM(level, permanent, price, value, nextValue) \
    int level = 0, permanent = 0, price = 0;                            \
    float value = 0, nextValue = 0;

/// The labs' upgrades, all bought in the hub. Kept across scenes.
class LabDataManager : public SavedDataManager {
public:
    static inline Ref<LabDataManager> instance;

    // In a regular row L is the level. At level 3 the spawner's speed is (3 + 2) * 0.05 = 0.25,
    // its capacity 5 * 3 + 10 = 25 and its count 4, and the next level of each costs 10 * 3 + 15 =
    // 45. An ODD row spells out its five names because they cannot be built from one stem.
    LAB_STEMS(DECLARE_SAVED_STEM, DECLARE_ODD_LAB_STEM)

    LabDataManager() : SavedDataManager(&GameData::labDataPermanentLevelList) {}

    // Runs the base setup only for the instance that KeepFirst accepts, so a duplicate from a
    // later scene sets up nothing.
    void OnCreate() override;
    // Computes the regular rows and skips the ODD ones, whose values and prices therefore keep
    // their initial 0.
    void SetData() override;
    /// Also replaces the levels in use and their values.
    void LoadData(const GameData& data) override;
};
