/*
 * Checks the tables that turn upgrade levels into prices and values. Most tests raise a level
 * through DataManager and read fields back by name, which also exercises the lookup through the
 * managers of each weapon group. Prices and values are derived fields: after a multiplier or level
 * is written directly, SetData has to run before they are read. The step function is checked at
 * build time, and the price lists of a panel page are tested without a scene.
 */
#include "game/core/data/upgrade_panel_data_so.h"
#include "game/core/levels/data_manager.h"
#include "game/core/levels/run_holders.h"
#include "game/mining/mining_tool_data_manager.h"
#include "game/progression/money/free_upgrade_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/data/weapon_group_data_managers.h"
#include "game/truck/data/weapons_data_fix_manager.h"
#include "support/data_test.h"

using LevelTablesTest = DataTest;

// Each level adds a step that grows by 1 after every four levels. Level 8 gives 4 × 1 + 4 × 2 =
// 12, and level 9 adds 3 to make 15.
static_assert(DataManagerBase::levelFixed(8) == 12 && DataManagerBase::levelFixed(9) == 15);
// Level 13 gives 4 + 8 + 12 + 4 = 28, and level 16 completes the fourth group at 40.
static_assert(DataManagerBase::levelFixed(13) == 28 && DataManagerBase::levelFixed(16) == 40);
// The second argument is the length of a group and the third is how much the step grows. The first
// case is 4 × 1 + 9 = 13, and the second is 3 × 1 + 3 × 4 + 3 × 7 + 10 = 46.
static_assert(DataManagerBase::levelFixed(5, 4, 8) == 13 && DataManagerBase::levelFixed(10, 3, 3) == 46);

TEST_F(LevelTablesTest, EveryTableGivesItsCheckRowsThroughTheChain) {
    struct Row {
        std::string stem, suffix;
        // The index is the level, counted from 0. The gunDamage prices are 3 plus the fixed level,
        // so level 9 costs 3 + 15 = 18.
        std::vector<float> byLevel;
    };
    const Row rows[] = {
        {"miningMoveSpeed", "Price", {8, 10, 12, 14, 16, 34, 52, 70, 88, 122}},
        {"miningBagSize", "Price", {10, 15, 20, 25, 45, 65, 85, 120, 155, 190, 240}},
        {"miningSpeed", "Value", {1, 1.5, 2, 2.5, 3, 4, 5, 6, 7, 8.5}},
        {"miningSpeed", "NextValue", {1.5, 2, 2.5, 3, 3.5, 4.5}},
        {"truckRepair", "Price", {10, 10}},
        {"truckRepair", "Value", {0}},
        {"gunDamage", "Value", {4, 6, 8, 10, 12, 16, 20, 24, 28, 34}},
        {"gunDamage", "Price", {3, 4, 5, 6, 7, 9, 11, 13, 15, 18}},
        {"gunCount", "Price", {75, 125, 175}},
        {"lightningBallDamage", "Value", {0.91, 1.365, 1.82}},
        {"horizontalWaveLastTime", "Price", {0, 0}},
        {"thanosFingerDamage", "NextValue", {0.6, 0.8, 1, 1.2, 1.6}},
        {"sniperSpeed", "Price", {2, 3}},
        {"gasolineBarrelDamage", "Value", {0.4, 0.6}},
        {"miningRocketCount", "Price", {12, 16, 28, 40, 52, 64, 84, 104, 124, 144, 172}},
        {"horizontalMiningLaserSpeed", "NextValue", {0.09, 0.12}},
        {"diamondAutoSpawnerSpeed", "Price", {15, 25, 35, 45, 55, 65}},
        {"monsterResearchLifeMultiplier", "Value", {0, -0.05, -0.1}},
        {"truckRailBuff", "Level", {0, 1}},
        {"manuscriptDamage", "Value", {0.2, 0.3, 0.4, 0.6, 0.8, 1, 1.2, 1.5, 1.8, 2.1}},
        {"drillDamage", "Price", {4, 6, 8, 10, 12, 18, 24, 30, 36, 46}},
        {"drillHeatMaxValue", "Price", {4, 7, 10, 13, 16, 22, 28, 34, 40, 49}},
        {"impactAreaWidth", "NextValue", {3, 4, 5, 6, 7, 9}},
        {"oilWellSpeed", "Value", {0.04, 0.05, 0.06, 0.07, 0.08, 0.1, 0.12, 0.14, 0.16, 0.19}},
        {"oilWellValue", "Price", {-3, 13}},
    };
    DataManager& data = *DataManager::instance;
    for (const auto& [stem, suffix, byLevel] : rows) {
        // Every manager is put back before each row, so levels raised by one row cannot leak into
        // the next.
        for (auto manager : FindAllInScene<DataManagerBase>()) {
            // The scene's own multipliers would hide the plain table numbers, so they are set to
            // 1, except the whole-number ones whose names begin with "device".
            ScanFields<int>(*manager, "Multiplier",
                            [](auto name, int& factor) { factor = name.starts_with("device") ? factor : 1; });
            ScanFields<float>(*manager, "DamageMultiplier", [](auto, float& factor) { factor = 1; });
            manager->ResetAllLevels();
            // Recomputes the derived fields from the reset levels and multipliers; without it the
            // first reading would be stale.
            manager->SetData();
        }
        for (float expected : byLevel) {
            const std::string name = stem + suffix;
            // NextValue ends in Value as well, so only Price and Level go through the price
            // lookup.
            EXPECT_FLOAT_EQ(suffix.ends_with("Value") ? data.GetValueByString(name) : data.GetPriceByString(name),
                            expected)
                << name;
            // Raised after the check, so the first entry of a row is read at level 0.
            data.UpdateLevel(stem + "Level");
        }
    }
}

TEST_F(LevelTablesTest, MultipliersAndFixesScaleTheirOwnWeapon) {
    WeaponGroupCDataManager& group = *WeaponGroupCDataManager::instance;
    const float flame = group.flameThrowerDamageValue;
    group.gasolineDamageMultiplier = 10;
    group.gasolineBarrelPriceMultiplier = 7;
    group.SetData();
    // The table above gives 0.4 at level 0, and ten times that is 4.
    EXPECT_FLOAT_EQ(group.gasolineBarrelDamageValue, 4);
    EXPECT_EQ(group.gasolineBarrelWidthPrice, 21);
    // The flame thrower belongs to the same group but must not be scaled by the gasoline
    // multipliers.
    EXPECT_EQ(group.flameThrowerDamageValue, flame);

    WeaponsDataFixManager& fixes = *WeaponsDataFixManager::instance;
    fixes.sniperSpeedFixLevel = 40;
    fixes.SetData();
    // The fix adds 0.02 a level: 1 + 40 × 0.02 = 1.8, and 1.82 for the next level.
    EXPECT_FLOAT_EQ(fixes.GetDataFixValueBtString("sniperSpeed"), 1.8f);
    EXPECT_FLOAT_EQ(fixes.sniperSpeedFixNextValue, 1.82f);
    EXPECT_EQ(fixes.GetValueByString("sniperSpeedFixPrice"), 42);
    // At level 0 a fix is 1, which leaves the weapon's own figure as it is.
    EXPECT_EQ(fixes.GetDataFixValueBtString("sniperDamage"), 1);

    // The scene tunes groups A and B; untuned, a weapon deals nothing and costs nothing.
    const auto untuned = NewNode("untuned")->Add<WeaponGroupBDataManager>();
    EXPECT_EQ(std::tuple(untuned->gearDamageValue, untuned->gearDamagePrice, untuned->gearSpeedValue),
              std::tuple(0.0f, 0, 0.2f));
}

TEST_F(LevelTablesTest, AnAbsentManagerAnswersZero) {
    WeaponGroupADataManager::instance->Remove();
    Wait(0.1f);
    DataManager::instance->UpdateLevel("gunDamageLevel");
    // The missing group answers 0 and the level update before it does no harm, while fields of
    // other managers are still found.
    EXPECT_EQ(DataManager::instance->GetValueByString("gunDamageValue"), 0);
    EXPECT_EQ(DataManager::instance->GetValueByString("oilWellCountValue"), 1);
}

TEST_F(LevelTablesTest, AnyToolsSixthDamageLevelBreaksStone) {
    for (int level = 1; level <= 6; ++level) {
        DataManager::instance->UpdateLevel("impactDamageLevel");
        // Checked at every level, so that stone can be dug neither before the sixth nor only after
        // it.
        EXPECT_EQ(MiningToolDataManager::instance->canDigStone, level == 6);
    }
}

TEST_F(LevelTablesTest, ChocolateMakesOnePurchaseOfEachRunUpgradeFree) {
    BluePrintAndUnlockManager::instance->EquipWeapon("laser");
    TrinketDataManager::instance->GetTrinket("chocolate");

    FreeUpgradeManager& free = *FreeUpgradeManager::instance;
    // The equipped laser heads the list. Entries carry the full level name, while
    // CheckIfContainerUpgrade is asked with the stem alone.
    EXPECT_EQ(Names(free.freeUpgradeList.begin(), free.freeUpgradeList.begin() + 4),
              (Names{"laserDamageLevel", "laserSpeedLevel", "laserWidthLevel", "laserCountLevel"}));
    EXPECT_FALSE(free.CheckIfContainerUpgrade("gunDamage"));
    EXPECT_FALSE(free.CheckIfContainerUpgrade("miningBurnGroundRadius"));  // Sold in the hub only.
    EXPECT_TRUE(free.CheckIfContainerUpgrade("truckLifeMax"));
    // Once used, the free purchase of that upgrade is gone.
    free.RemoveFreeUpgrade("truckLifeMax");
    EXPECT_FALSE(free.CheckIfContainerUpgrade("truckLifeMax"));
}

TEST(UpgradePageTest, PriceListsAreReadByLevelFromTheLastRowOfAName) {
    UpgradePanelDataSO page;
    page.upgrades = {{.upgradeName = "speed", .priceOverrideList = "1"},
                     {.upgradeName = "speed", .priceOverrideList = "10,x, 30"}};
    // The second row replaces the first. Its list gives 10, then 0 for the unreadable x, then 30
    // despite the space, and 0 past its end.
    const int expected[] = {10, 0, 30, 0};
    for (int level = 0; level < 4; ++level) EXPECT_EQ(page.GetOverridePrice("speed", level), expected[level]);
    // A row without a red diamond list costs 0, as does a name that the page lacks.
    EXPECT_EQ(page.GetRedDiamondPrice("speed", 0), 0);
    EXPECT_EQ(page.GetOverridePrice("size", 0), 0);
}
