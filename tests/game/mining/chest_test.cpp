#include "game/mining/chests/treasure_box.h"
#include "game/mining/chests/treasure_mineral.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/relics/relic_markers.h"
#include "game/ui_round/relics/relic_choose_panel.h"
#include "mining_test.h"

namespace {

class ChestTest : public MiningTest {
protected:
    static Ref<TreasureMineral> RelicChest(Vec3 position) {
        return Spawn<TreasureMineral>("Prefab/treasureMinerals/TreasureMineral_relic", position);
    }
};

TEST_F(ChestTest, DeeperChestsHoldMore) {
    struct Depth {
        float y;
        bool blessed;
        std::array<float, 3> odds;
    };
    Launch();
    for (const auto& [y, blessed, odds] :
         {Depth{-28, false, {1, 0, 0}}, Depth{-28, true, {0.75f, 0.25f, 0}}, Depth{-60, false, {0.5f, 0.3f, 0.2f}}}) {
        RelicManager::instance->gotVelunBless = blessed;
        const auto chest = RelicChest({0, y, 0});
        std::array<float, 3> shares{};
        for (int i = 0; i < 2000; ++i) {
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
    EXPECT_FLOAT_EQ(chest->Position().y, 0.5f);
    Wait(0.7f);
    EXPECT_FALSE(chest);
    EXPECT_EQ(FindAllInScene<RelicChoosePanel>().size(), 1u);
}

TEST_F(ChestTest, ABoxSpillsItsCrystalsOnce) {
    Begin();
    const auto box = Spawn<TreasureBox>("Prefab/treasureMinerals/treasureBox", robot->Position() + Axis::right * 2.f);
    box->countMin = 3;
    for (Key key : {Key::D, Key::A}) Press(key, 1.5f);
    EXPECT_EQ(FindAllInScene<MineralSingle>().size(), 3u);
}

TEST_F(ChestTest, OnlyTheRelicsHeldMarkTheirTiles) {
    Begin();
    RelicManager::instance->AddRelic("heavyHoe");
    Wait(0.5f);
    const auto marks = FindInScene<WorkingGlovesController>();
    ASSERT_FALSE(marks->heavyHoeEffectList.empty());
    EXPECT_EQ(marks->heavyHoeEffectList.back()->Position(), marks->heavyHoeTileSingleList.back()->Position());
    EXPECT_TRUE(marks->workingGloveEffectList.empty());
}

}  // namespace
