#pragma once

#include "engine/scene/component.h"
#include "game/core/save/data_persistence.h"
#include "game/truck/data/weapon_tables.h"

// clang-format off
#define LEDGER_PAGES(ROW) \
    ROW(mining) ROW(truck) ROW(others) ROW(damageFix) \
    ALL_WEAPONS(ROW) \
    ROW(diamondAutoSpawner) ROW(monsterResearch) ROW(planetResearch) ROW(bank) ROW(relicResearch) ROW(truckRepair) \
    ROW(planetShop) ROW(planetOldWeapon) ROW(truckRail) ROW(deviceResearch) ROW(planetPortal) ROW(detectionTower)
// clang-format on

#define DECLARE_LEDGER_PAGE(page, ...) int page##SpentDiamond = 0;

/// The saved ledger of the diamonds spent on each of the hub's upgrade pages. Kept across scenes.
class MoneySpentManager : public Component, public IDataPersistence {
public:
    static inline Ref<MoneySpentManager> instance;

    int totalSpentDiamond = 0;
    LEDGER_PAGES(DECLARE_LEDGER_PAGE)

    void OnCreate() override;
    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;

    /// Books a purchase in the total and on the upgrade page that is open.
    void SpentDiamond(int count);
    int GetCurrentUpgradePanelSpentDiamond();
    void ResetAllValues();
};
