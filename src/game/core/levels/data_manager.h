#pragma once

#include "game/core/levels/data_manager_base.h"

class UpgradePanelDataSO;

// clang-format off
//      stem                     value at level L           price of the next level
#define MAIN_STEMS(ROW) \
    ROW(miningSpeed,             (lf(L) + 2) * 0.5f,        2 * L + 4) \
    ROW(miningDamage,            (L + 2) * 0.1f,            2 * L + 6) \
    ROW(miningMoveSpeed,         lf(L) + 2,                 2 * lf(L, 4, 8) + 8) \
    ROW(miningManuscriptCount,   L + 1,                     2 * L + 10) \
    ROW(miningBagSize,           L * 0.2f + 1,              5 * lf(L, 3, 3) + 10) \
    ROW(miningShakePower,        L * 0.05f,                 5 * lf(L, 3, 3) + 10) \
    ROW(miningEmptyTileDropCoin, L * 0.1f,                  5 * lf(L, 3, 3) + 10) \
    ROW(miningBetterMineral,     L * 0.1f + 1,              5 * lf(L, 3, 3) + 10) \
    ROW(miningBurnGroundRadius,  2 * L + 4,                 5 * lf(L, 3, 3) + 4) \
    ROW(miningTargetTilesCount,  L + 1,                     10 * L + 152) \
    ROW(truckMoveSpeed,          (L + 2) * 0.5f,            2 * L + 5) \
    ROW(truckLifeMax,            5 * L + 10,                2 * L + 7) \
    ROW(truckUpgradePriceReduce, L,                         5 * lf(L, 3, 3) + 6) \
    ROW(truckRepairEfficiency,   L * 0.05f + 0.1f,          5 * lf(L, 3, 3) + 6) \
    ROW(truckNearbyBuff,         3 * L + 6,                 2 * L + 6) \
    ROW(truckDamageReduce,       L * 0.1f,                  5 * lf(L, 3, 3) + 6) \
    ROW(othersChooseRefreshTime, L + 1,                     2 * L + 6)
// clang-format on

/// The mining and truck upgrades of this scene. Its look-ups by name also answer for the other seven level managers:
/// the first answer that is not 0 wins, and a manager that is absent answers 0.
class DataManager : public SavedDataManager {
public:
    static inline Ref<DataManager> instance;

    MAIN_STEMS(DECLARE_SAVED_STEM)
    int truckRepairPrice = 10;
    /// The run-level names that a random or free upgrade may fall on, as last built.
    std::vector<std::string> currentAvailableUpgradeValueStringList;

    DataManager() : SavedDataManager(&GameData::baseDataLevelList) {}

    void OnCreate() override;
    void SetData() override;
    void LoadData(const GameData& data) override;

    float GetValueByString(const std::string& valueName) override;
    int GetLevelByString(const std::string& valueName) override;
    int GetPriceByString(const std::string& valueName) override;
    void UpdateLevel(const std::string& valueName) override;

    /// Rebuilds the candidate list: the equipped weapons' stats, the run rows of the mining and truck pages, the
    /// tool's.
    void GetAllAvailableUpgradeValueStrings();
    void UpgradeRandomValue();
    void AddRandomFreeUpgrade();
    /// Makes the next purchase of every candidate free.
    void UpgradeAllLevelValue();
    /// Raises the equipped weapons and the run rows of the mining and truck pages by a level, recomputing nothing.
    void AllLevelsUpgradeOnce();
    /// The tutorial's head start.
    void LoadOpenSceneData();

private:
    void CheckCanAddUpgradeValueName(const UpgradePanelDataSO& page);
    void UpgradePanelDataSOTemporaryLevelUpgrade(const UpgradePanelDataSO& page);
    /// Empty when there is no candidate.
    std::string DrawCandidate();
};
