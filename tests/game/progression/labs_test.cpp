// The station's labs: their pages, and the diamond generator's store.

#include "game/progression/labs/labs.h"
#include "engine/base/reflect.h"
#include "game/core/data/upgrade_panel_data_so.h"
#include "game/core/levels/data_manager.h"
#include "game/progression/labs/lab_data_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/money/money_spent_manager.h"
#include "support/game_test.h"

namespace {

using PageType = UpgradePanelDataSO::UpgradePanelDataSOType;

class LabsTest : public GameTest {
protected:
    static LabDiamondAutoSpawner& Generator() { return *LabDiamondAutoSpawner::instance; }
};

TEST_F(LabsTest, HubPagesBookTheirDiamondsAndMonstersKeepSomeLife) {
    Start("Space");
    for (auto page : LoadAll<UpgradePanelDataSO>("UpgradeDataPanelSO")) {
        const bool inHub = page->thisUpgradePanelDataSOType == PageType::Lab ||
                           page->thisUpgradePanelDataSOType == PageType::Weapon ||
                           (page->thisUpgradePanelDataSOType == PageType::Base && page->pageName != "oilWell");
        if (!inHub) continue;
        // The ledger field is looked up by a name built from pageName, so a page and its field
        // must be renamed together.
        EXPECT_TRUE(FieldOf<int>(*MoneySpentManager::instance, page->pageName + "SpentDiamond")) << page->Path();
        for (const UpgradeSingleData& row : page->upgrades) {
            if (page->StemOf(row) == "monsterResearchLifeMultiplier") {
                // The cap on levels is what leaves the monsters some life.
                EXPECT_LT(row.maxLevel, 20);
            }
        }
    }
}

TEST_F(LabsTest, TheGeneratorFillsToItsCapacityAndStartsAgainWhenEmptied) {
    Start("Space");
    EXPECT_TRUE(Generator().working);
    // One diamond takes ten seconds: there is none at 9.9 and one at 10.2.
    Wait(9.9f);
    EXPECT_EQ(Generator().currentDiamondCount, 0);
    Wait(0.3f);
    EXPECT_EQ(Generator().currentDiamondCount, 1);

    DataManager::instance->UpdateLevel("diamondAutoSpawnerSpeedLevel");
    DataManager::instance->UpdateLevel("diamondAutoSpawnerSpeedLevel");
    DataManager::instance->UpdateLevel("diamondAutoSpawnerCountLevel");
    // Called after the levels have risen, so that the generator works with the new speed and
    // count.
    LabsManager::instance->UpdateLabsData();
    EXPECT_FLOAT_EQ(Generator().spawnSpeed, 0.2f);
    Wait(5.1f);
    // At a speed of 0.2 the bar fills in five seconds, and the count upgrade makes each filling
    // worth two: 1 + 2 = 3.
    EXPECT_EQ(Generator().currentDiamondCount, 3);
    Wait(30);
    // Six more fillings would bring 12 and a total of 15, but the store holds ten.
    EXPECT_EQ(Generator().currentDiamondCount, 10);
    const float bar = Generator().timer;
    Wait(5);
    EXPECT_EQ(Generator().timer, bar) << "a full store stops the bar";
    Generator().CollectButtonClick();
    EXPECT_EQ(MoneyManager::instance->diamondCount, 10);
    Wait(0.1f);
    // Emptying the store is enough to set the bar moving again from where it stood.
    EXPECT_GT(Generator().timer, bar);
}

}  // namespace
