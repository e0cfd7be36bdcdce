/*
 * Tests the shop for upgrades, both in a run and in the hub: the data of its pages, the fit of its
 * texts, the order of its tabs, the prices after discounts and the purchase itself. A row's stem
 * links everything, since the level and value in the data tables and the row's node are all found
 * by it. State changed outside the panel shows up after it is opened or refreshed, so the tests do
 * one of these before they read labels.
 */
#include "game/ui_hub/upgrades/upgrade_panel.h"

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/core/data/upgrade_panel_data_so.h"
#include "game/core/levels/data_manager.h"
#include "game/core/levels/run_holders.h"
#include "game/core/localisation/localisation_system.h"
#include "game/progression/money/free_upgrade_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/weapons/weapon_kinds.h"
#include "game/ui_hub/upgrades/upgrade_container.h"
#include "game/ui_hub/upgrades/upgrade_page_mark.h"
#include "game/ui_round/hud/main_canvas.h"
#include "support/battle_test.h"

namespace {

using PageType = UpgradePanelDataSO::UpgradePanelDataSOType;

class UpgradePanelTest : public BattleTest {
protected:
    static UpgradePanel& Panel() { return *UpgradePanel::instance; }
    // Both lookups are dereferenced unchecked, so the stem must belong to a row of the page now
    // shown.
    static UpgradeContainer& Row(std::string_view stem) { return *Panel().node->Find(stem)->Get<UpgradeContainer>(); }

    void Open() {
        MainCanvas::instance->ShowUpgradePanel();
        Wait(0.5f);
    }

    /// Opens every page in both languages, and fails on a text that does not fit or a price broken inside a figure.
    void LeafThroughAllPages() {
        // Chinese comes last and stays set, so steps after this helper should find things by node
        // name and not by English label.
        for (auto language : {LocalisationSystem::Language::English, LocalisationSystem::Language::Chinese}) {
            LocalisationSystem::instance->SetLanguage(language);
            for (auto page : LoadAll<UpgradePanelDataSO>("UpgradeDataPanelSO")) {
                Panel().ChangeUpgradePanelDataSO(page);
                // The first tab takes on the name of each page in turn, which puts every page name
                // through the overflow check below, whatever the loadout is.
                Panel().upgradePageMarkList[0]->SetName(*page);
                Frames(2);
                EXPECT_LE(Panel().upgradeContainerList.size(), 5u) << page->pageName;
                for (auto text : Panel().node->GetAllInChildren<Text>())
                    EXPECT_FALSE(text->Overflows()) << text->Shown();
                for (auto row : Panel().upgradeContainerList) {
                    Text& price = *row->normalDiamondPriceContainer->GetInChildren<Text>();
                    EXPECT_FALSE(price.Layout().splitsWord) << price.Shown();
                }
            }
        }
    }
};

TEST_F(UpgradePanelTest, EveryRowSellsARealStemWhereItsLevelIsKept) {
    DataManager& tables = *DataManager::instance;
    for (auto page : LoadAll<UpgradePanelDataSO>("UpgradeDataPanelSO")) {
        EXPECT_TRUE(page->icon && !page->pageNameCH.empty()) << page->Path();
        for (const UpgradeSingleData& row : page->upgrades) {
            const std::string stem = page->StemOf(row);
            SCOPED_TRACE(stem);
            EXPECT_TRUE(row.icon && !row.upgradeNameCH.empty() && !row.descriptionAdditionalCH.empty());
            const PageType type = page->thisUpgradePanelDataSOType;
            // Base pages are exempt because they are not held to one place of sale. Lab pages must
            // sell outside a run and all others within it.
            if (type != PageType::Base) {
                EXPECT_EQ(row.SoldInRun(), type != PageType::Lab);
            }
            if (stem == "truckRepair") continue;

            const float before = tables.GetValueByString(stem + "Value");
            // Level and value are reached by names built from the stem, such as
            // miningBagSizeLevel. A misspelt stem or a table whose first step changes nothing
            // fails on the next line.
            tables.UpdateLevel(stem + "Level");
            EXPECT_NE(tables.GetValueByString(stem + "Value"), before);
        }
    }
}

TEST_F(UpgradePanelTest, EveryPageFitsInBothLanguagesAndBothPanels) {
    Open();
    LeafThroughAllPages();
    Start("Space");
    Wait(1);
    ClickNode("buttonsPanel/upgrade");
    // The panel is looked up through its instance on each use, so this second pass reads the hub's
    // panel and not the one from the run.
    LeafThroughAllPages();
}

TEST_F(UpgradePanelTest, LateInACampaignEveryPriceWithItsDiscountsFitsItsBadge) {
    // Levels bought make prices of three figures, and a run's discounts add their marks: 207(-4)(-50%).
    DataManager& tables = *DataManager::instance;
    for (auto page : LoadAll<UpgradePanelDataSO>("UpgradeDataPanelSO")) {
        for (const UpgradeSingleData& row : page->upgrades) {
            // Six levels on every row raise the prices, and the four levels of price reduction
            // below add the flat part of the mark.
            for (int i = 0; i < 6; ++i) tables.UpdateLevel(page->StemOf(row) + "Level");
        }
    }
    for (int i = 0; i < 4; ++i) tables.UpdateLevel("truckUpgradePriceReduceLevel");
    RelicManager::instance->discountTodayThisWaveActive = true;
    Open();
    LeafThroughAllPages();
}

TEST_F(UpgradePanelTest, TabsFollowTheLoadoutAndWrapAfterSeven) {
    // The keys are equipped from last to first, so tabs that merely followed the order of
    // equipping would fail.
    for (int i = 4; i >= 0; --i) BluePrintAndUnlockManager::instance->EquipWeapon(std::string(weaponKeys[i]));
    Open();
    std::string names;
    for (auto mark : Panel().upgradePageMarkList) names += mark->node->name + " ";
    EXPECT_EQ(names, "mining manuscript truck gun missile laser boomerange teslaTower ");
    // The seventh tab ends the first row at x 540, and the eighth begins the next one at -540, 90
    // lower.
    EXPECT_EQ(Panel().upgradePageMarkList[6]->node->LocalPosition(), Vec3(540, 45, 0));
    EXPECT_EQ(Panel().upgradePageMarkList[7]->node->LocalPosition(), Vec3(-540, -45, 0));

    // The first page is open, so one step back has to wrap to the last tab.
    Press(PadButton::LeftShoulder);
    EXPECT_EQ(Panel().currentUpgradePanelDataSO->pageName, "teslaTower");
}

TEST_F(UpgradePanelTest, RelicsCutThePriceInTheirOrder) {
    struct Case {
        const char* setUp;
        const char* price;
    };
    // The bag's first level costs 7. Each case keeps what those before it have set.
    const Case cases[] = {
        {"", "7"},
        {"call RelicManager.AddRelic discountCoupon", "6(-14%)"},
        {"set RelicManager.discountTodayThisWaveActive true", "3(-57%)"},
        {"call DataManager.UpdateLevel truckUpgradePriceReduceLevel", "2(-1)(-57%)"},
        {"set RelicManager.priceCeilingCount 1\nset RelicManager.priceCeilingMaxPrice 1", "1(-1)(-71%)"},
        {"set RelicManager.sevenTimePassActive true\nset UpgradeDataManager.thisRoundUpgradeMaxPrice 1", "1(-1)(-71%)"},
        {"set UpgradeDataManager.thisRoundUpgradeMaxPrice 2", "0(-1)(-100%)"},
    };
    Open();
    for (const Case& step : cases) {
        Play(step.setUp);
        // The script changes the managers behind the panel's back, so the labels have to be
        // refreshed before they are read.
        Panel().RefreshAllContainers();
        EXPECT_EQ(Row("miningBagSize").priceText->text, step.price) << step.setUp;
    }
}

TEST_F(UpgradePanelTest, APressBuysOneLevelIfItCanBePaidForAndIsLeft) {
    MoneyManager& money = *MoneyManager::instance;
    // A reference, not a copy, so each check below reads the level as it is at that moment.
    const int& level = DataManager::instance->miningBagSizeLevel;
    // Seven gold is exactly the price of the first level, so the second click finds nothing to pay
    // with.
    money.AddGold(7);
    Open();
    ClickNode("miningBagSize");
    ClickNode("miningBagSize");
    EXPECT_EQ(level, 1);
    EXPECT_EQ(money.goldCount, 0);

    // With no gold left, the free upgrade pays for one press and is then used up, so the second
    // press buys nothing.
    FreeUpgradeManager::instance->AddFreeUpgrade("miningBagSizeLevel");
    Panel().RefreshAllContainers();
    Press(PadButton::A);
    Press(PadButton::A);
    EXPECT_EQ(level, 2);

    money.AddGold(100000);
    Press(Key::Return);
    EXPECT_EQ(level, 3);
    // Gold is plentiful here, so the level can only stop because the row has reached its maximum.
    for (int i = 0; i < 8; ++i) Press(Key::Return);
    EXPECT_EQ(level, Row("miningBagSize").maxLevel);
    EXPECT_TRUE(Shows("Max"));
}

}  // namespace
