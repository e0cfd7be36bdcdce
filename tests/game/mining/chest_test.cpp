/*
 * Follows treasure from the chest in the ground to what the player receives: relic cards,
 * blueprints, crystals and tile markers. DigTo buries a chest, digs to it and returns with the
 * game paused, and the tests then work the panel that has opened until the pause ends. Others
 * spawn a chest or box directly to check its odds, its fall or its spill.
 */
#include <set>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "game/core/data/blue_print_data_so.h"
#include "game/core/data/relic_data_so.h"
#include "game/mining/chests/treasure_box.h"
#include "game/mining/chests/treasure_mineral.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/relics/relic_markers.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/ui_hub/station/round_loot_panel.h"
#include "game/ui_round/relics/relic_choose_panel.h"
#include "mining_test.h"

namespace {

class ChestTest : public MiningTest {
protected:
    static Ref<TreasureMineral> RelicChest(Vec3 position) {
        return Spawn<TreasureMineral>("Prefab/treasureMinerals/TreasureMineral_relic", position);
    }
    /// Digs straight down to a chest buried in soft earth, until it stops the game.
    void DigTo(TreasureMineral::TreasureType type, int level = 0) {
        Begin(Tool::Manuscript, a, 0.1f);
        const auto chest = RelicChest({site + 0.5f, -3.5f, 0});
        chest->thisTreasureType = type;
        // The chest starts up during these frames; the level is set after them so that nothing
        // done at the start replaces it.
        Frames(2);
        chest->relicTreasureLevel = level;
        Press(Key::S, 5);
        // Reaching the chest is recognised by the pause, not by a collision seen here.
        ASSERT_TRUE(GameManager::instance->gamePausing);
        EXPECT_LT(Distance(robot->Position(), chest->Position()), 0.3f);
        Wait(1);
    }
};

TEST_F(ChestTest, RelicChestsOfTheThreeLevelsOfferThreeFourAndFive) {
    for (int level : {0, 1, 2}) {
        DigTo(TreasureMineral::TreasureType::Relic, level);
        ClickNode("relicChoosePanel/chest");
        Wait(2.2f);
        const auto cards = RelicChoosePanel::instance->containerList;
        // Levels 0, 1 and 2 deal 3, 4 and 5 cards.
        ASSERT_EQ(std::ssize(cards), 3 + level);
        // The highest level grants two picks, so the game has to stay paused after the first of
        // them.
        for (int pick = 0; pick < (level == 2 ? 2 : 1); ++pick) {
            EXPECT_TRUE(GameManager::instance->gamePausing);
            const std::string key = cards[pick]->currentRelicDataSO->relicName;
            ClickAt(cards[pick]->Position());
            EXPECT_EQ(RelicManager::instance->CopiesHeld(key), 1);
        }
        // The robot still stands where the chest was, which would show a second opening as a new
        // pause.
        Wait(2);
        EXPECT_FALSE(GameManager::instance->gamePausing) << "the chest must not open again";
    }
}

TEST_F(ChestTest, ABluePrintShowsItsCardAndThenInTheHubsLoot) {
    DigTo(TreasureMineral::TreasureType::BluePrint);
    EXPECT_TRUE(Shows("The way to Giant Rock"));
    // Return dismisses the card, and the pause ends with it.
    Press(Key::Return);
    EXPECT_FALSE(GameManager::instance->gamePausing);
    GameManager::instance->BackToSpaceScene();
    ASSERT_TRUE(UntilScene("Space"));
    Wait(2);
    const auto loot = FindInScene<RoundLootPanel>()->bluePrintContainerList;
    ASSERT_EQ(loot.size(), 1u);
    EXPECT_EQ(loot[0]->sprite->Name(), "giantRock");
}

TEST_F(ChestTest, EveryBluePrintHasACard) {
    Start("Bare");
    std::set<std::string> cards;
    for (auto card : LoadAll<BluePrintDataSO>("BluePrintDataSO")) {
        // Fills the card's data before its fields are checked.
        card->LoadData();
        EXPECT_TRUE(card->bluePrintIcon && !card->bluePrintDescriptionCH.empty()) << card->Path();
        EXPECT_NE(LocalisationSystem::GetUILocalisedValue(card->bluePrintType), "") << card->Path();
        cards.insert(card->bluePrintName);
        BluePrintAndUnlockManager::instance->FondBluePrint(card->bluePrintName);
    }
    EXPECT_TRUE(cards.contains("money"));
    // With each blueprint that has a card now found, a "Got" counter still at 0 means that no card
    // leads to it; names containing "Trink" are exempt.
    ScanFields<int>(*BluePrintAndUnlockManager::instance, "Got",
                    [](std::string_view flag, int found) { EXPECT_TRUE(found || Contains(flag, "Trink")) << flag; });
}

TEST_F(ChestTest, DeeperChestsHoldMore) {
    struct Depth {
        float y;
        bool blessed;
        std::array<float, 3> odds;
    };
    Launch();
    // At 28 units down the level stays 0 unless the blessing is held, which moves a quarter of the
    // chests to level 1; at 60 units level 2 appears as well.
    for (const auto& [y, blessed, odds] :
         {Depth{-28, false, {1, 0, 0}}, Depth{-28, true, {0.75f, 0.25f, 0}}, Depth{-60, false, {0.5f, 0.3f, 0.2f}}}) {
        RelicManager::instance->gotVelunBless = blessed;
        const auto chest = RelicChest({0, y, 0});
        std::array<float, 3> shares{};
        for (int i = 0; i < 2000; ++i) {
            // Draws the level afresh on each call, so one chest serves for 2000 draws. A share of
            // 0.5 then strays by about 0.011, well within the 0.04 allowed.
            chest->SetTreasureMineralText();
            shares.at(chest->relicTreasureLevel) += 1.f / 2000;
        }
        for (int level = 0; level < 3; ++level) EXPECT_NEAR(shares[level], odds[level], 0.04f) << y;
    }
}

TEST_F(ChestTest, OneFromTheSkyIsTakenOnlyOnceItHasLandedAndThenVanishes) {
    Launch();
    const auto chest = RelicChest({2, 8, 0});
    chest->DropFromSky();
    ASSERT_TRUE(Until([&] { return chest->got; }));
    // The height at the moment of taking shows that it had come down from 8 to rest at 0.5 first.
    EXPECT_FLOAT_EQ(chest->Position().y, 0.5f);
    Wait(0.7f);
    EXPECT_FALSE(chest);
    EXPECT_EQ(FindAllInScene<RelicChoosePanel>().size(), 1u);
}

TEST_F(ChestTest, ABoxSpillsItsCrystalsOnce) {
    Begin();
    const auto box = Spawn<TreasureBox>("Prefab/treasureMinerals/treasureBox", robot->Position() + Axis::right * 2.f);
    box->countMin = 3;
    // Drives right through the box and back again, so a second spill would show as more than 3
    // crystals.
    for (Key key : {Key::D, Key::A}) Press(key, 1.5f);
    EXPECT_EQ(FindAllInScene<MineralSingle>().size(), 3u);
}

TEST_F(ChestTest, OnlyTheRelicsHeldMarkTheirTiles) {
    Begin();
    RelicManager::instance->AddRelic("heavyHoe");
    Wait(0.5f);
    const auto marks = FindInScene<WorkingGlovesController>();
    ASSERT_FALSE(marks->heavyHoeEffectList.empty());
    // The effect and tile lists run in step, so their last entries share a place.
    EXPECT_EQ(marks->heavyHoeEffectList.back()->Position(), marks->heavyHoeTileSingleList.back()->Position());
    EXPECT_TRUE(marks->workingGloveEffectList.empty());
}

}  // namespace
