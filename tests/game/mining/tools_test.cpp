/*
 * Measures what each mining tool does to the tiles around the robot, as life lost from the 100
 * that Begin gives the earth. A blow is struck by holding a key until the target's life changes,
 * and the neighbours are then read to see how far the effect reached. Begin loads the planet
 * again, so calling it twice in one test gives fresh tiles. Levels, relics and chances are set
 * after it, on the singletons of the new scene.
 */
#include "engine/anim/animator.h"
#include "engine/input/input_state.h"
#include "engine/render/world_text.h"
#include "game/mining/mining_test.h"
#include "game/mining/mining_tool_data_manager.h"
#include "game/mining/robot/miner_animation.h"
#include "game/mining/tools/mining_tool_drill.h"
#include "game/mining/tools/mining_tool_manuscript.h"
#include "game/mining/tools/mining_tool_particle.h"
#include "game/progression/relics/relic_manager.h"
#include "game/world/tiles/tile_single_display.h"

namespace {

class ToolTest : public MiningTest {
protected:
    /// Pushes that way until the tile has been struck once, then waits for whatever follows.
    void Blow(Key key = Key::S, int right = 0, int down = 0) { StrikeOnce(*this, *robot, TileAt(right, down), key); }
};

TEST_F(ToolTest, OneBlowOfEachToolAndChildType) {
    const struct {
        Tool tool;
        ChildType type;
        float struck, beside, below;
    } cases[] = {
        {Tool::Manuscript, a, 0.2f, 0, 0}, {Tool::Manuscript, b, 0.25f, 0, 0},     {Tool::Drill, a, 0.1f, 0, 0},
        {Tool::Impact, a, 0.3f, 0.3f, 0},  {Tool::Impact, b, 0.36f, 0.36f, 0.06f},
    };
    for (const auto& [tool, type, struck, beside, below] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(tool), "ABC"[type]));
        Begin(tool, type);
        Blow();
        EXPECT_NEAR(DamageAt(0, 0), struck, 1e-4f);
        EXPECT_NEAR(DamageAt(1, 0), beside, 1e-4f);
        EXPECT_NEAR(DamageAt(0, 1), below, 1e-4f);
        EXPECT_EQ(DamageAt(2, 0), 0);
    }
}

TEST_F(ToolTest, UpgradesQuickenThePickaxeAndAddTheNearestTiles) {
    Begin();
    Press(Key::S, 3);
    // Six blows in three seconds, or two a second, is the pace that the upgraded run below has to
    // double.
    EXPECT_NEAR(DamageAt(0, 0), 6 * 0.2f, 1e-3f);

    Begin();
    MiningToolDataManager::instance->manuscriptSpeedLevel = 2;
    MiningToolDataManager::instance->UpdateLevel("manuscriptTargetTilesCountLevel");
    // Off centre by 0.3, the robot has the right-hand tile as its second nearest, so that one
    // shares each blow and the left one stays whole.
    robot->node->Move({0.3f, 0, 0});
    Press(Key::S, 3);
    // The tolerance of 0.21 allows for one blow of 0.2 more or less within the three seconds.
    EXPECT_NEAR(DamageAt(0, 0), 12 * 0.2f, 0.21f);
    EXPECT_EQ(DamageAt(1, 0), DamageAt(0, 0));
    EXPECT_EQ(DamageAt(-1, 0), 0);
}

TEST_F(ToolTest, RelicsFavourTheirSidesAndTheShakeIgnoresThem) {
    Begin();
    // Opens a pocket at row 2 and puts the robot in its middle, so there is rock to strike at its
    // side, above and below.
    TileAt(0, 2)->Digged(tough);
    robot->SetPosition({site + 0.5f, -2.5f, 0});
    RelicManager::instance->AddRelic("workingGloves");
    for (int i = 0; i < 2; ++i) RelicManager::instance->AddRelic("lifesavingHelmet");
    Blow(Key::D, 1, 2);
    Blow(Key::W, 0, 1);
    EXPECT_NEAR(DamageAt(1, 2), 0.2f * 1.3f, 1e-4f);
    // Two helmets add up, 1 + 2 * 0.3 = 1.6; multiplied together they would give 1.69.
    EXPECT_NEAR(DamageAt(0, 1), 0.2f * 1.6f, 1e-4f);

    for (int i = 0; i < 5; ++i) RelicManager::instance->AddRelic("goldenHoe");
    // A chance of 1 makes the shake certain. The hoes double the direct blow to 0.4, while the
    // neighbours still lose just 0.1.
    MiningToolManuscript::instance->miningShakeChance = 1;
    Blow(Key::S, 0, 3);
    EXPECT_NEAR(DamageAt(0, 3), 0.4f, 1e-4f);
    EXPECT_NEAR(DamageAt(-1, 2), 0.1f, 1e-4f);
    EXPECT_NEAR(DamageAt(1, 4), 0.1f, 1e-4f);
    EXPECT_EQ(DamageAt(0, 5), 0);
}

TEST_F(ToolTest, EveryThirdBlowOfPickaxeCSendsAWaveSixTilesDeep) {
    Begin(Tool::Manuscript, c);
    Blow();
    Blow();
    // The light shows after the second blow, announcing that the next one carries the wave.
    EXPECT_TRUE(MiningToolManuscript::instance->boxShakeWaveLightEffect->Active());
    EXPECT_EQ(DamageAt(0, 1), 0);
    Blow();
    EXPECT_NEAR(DamageAt(0, 1), 0.1f, 1e-4f);
    EXPECT_NEAR(DamageAt(0, 6), 0.1f, 1e-4f);
    // Damage is summed over the tile past the wave's end and one beside its path, so zero means
    // neither was touched.
    EXPECT_EQ(DamageAt(0, 7) + DamageAt(1, 3), 0);
}

TEST_F(ToolTest, TheDrillHeatsUpHoldsAndCools) {
    Begin(Tool::Drill);
    Press(Key::S, 2);
    const float cold = DamageAt(0, 0);
    const MiningToolDrill& drill = *MiningToolDrill::instance;
    EXPECT_EQ(drill.multiplierValueTextMesh->text, "");
    Press(Key::S, 16);
    EXPECT_NEAR(drill.drillHeat, 10, 0.02f);
    EXPECT_EQ(drill.multiplierValueTextMesh->text, "×3");

    const float before = DamageAt(0, 0);
    Press(Key::S, 2);
    // The display says ×3; asking for 2.4 times the cold damage leaves room for blows that fall at
    // the edges of the two seconds.
    EXPECT_GT(DamageAt(0, 0) - before, 2.4f * cold);
    Wait(1.9f);
    EXPECT_GE(drill.drillHeat, 10);
    Wait(3.1f);
    // Five seconds after the last push, 7 fits a heat that holds at 10 for two seconds and then
    // drops by about 1 a second.
    EXPECT_NEAR(drill.drillHeat, 7, 0.4f);
    GameManager::instance->MinerRobotBackToTruck();
    EXPECT_EQ(drill.drillHeat, 0);
}

TEST_F(ToolTest, DrillBFliesFasterForTwoSecondsAfterABreak) {
    Begin(Tool::Drill, b);
    const auto flight = [&] {
        const float from = robot->Position().x;
        Press(Key::D, 0.5f);
        // The robot may glide on after the key is released, so the distance is read once it has
        // had time to stop.
        Wait(0.5f);
        return robot->Position().x - from;
    };
    TileAt(-3, 0)->Digged(tough);
    const float boosted = flight();
    // The first flight took one second, so this wait brings the time since the break to 2.1
    // seconds, just past the boost.
    Wait(1.1f);
    EXPECT_NEAR(boosted / flight(), 2.15f, 0.1f);
}

TEST_F(ToolTest, DrillCStrikesTwiceAsHardWhereTwoSidesAreOpen) {
    Begin(Tool::Drill, c);
    const Ref<TileSingleDisplay> display = TileAt(0, 0)->tileSingleDisplay;
    Blow();
    EXPECT_NEAR(DamageAt(0, 0), 0.1f, 1e-4f) << "open above only";
    EXPECT_FALSE(display->drillTypeCEasyDigEffect->Active());

    TileAt(1, 0)->Digged(tough);
    // Gives the display time to notice the open side. The next blow then does 0.2, which makes 0.3
    // with the first.
    Wait(0.2f);
    EXPECT_TRUE(display->drillTypeCEasyDigEffect->Active());
    Blow();
    EXPECT_NEAR(DamageAt(0, 0), 0.1f + 0.2f, 1e-4f);
}

TEST_F(ToolTest, ImpactCShakesAroundWhatItBroke) {
    Begin(Tool::Impact, c);
    // The blow on the tile next to it is enough to break this one. The shake spreads from here: it
    // reaches (2, 1), but not (-1, 1), which borders only the tile that was struck.
    TileAt(1, 0)->life = 0.1f;
    Blow();
    EXPECT_NEAR(DamageAt(2, 1), 0.06f, 1e-4f);
    EXPECT_EQ(DamageAt(-1, 1), 0);
}

TEST_F(ToolTest, ParticlesStrikeOnceALapAndTypeCAddsWeakOnes) {
    for (const auto& [type, perLap] : {std::pair{a, 0.14f}, {c, 0.14f * 1.2f}}) {
        Begin(Tool::Particle, type);
        Wait(3);
        const float before = DamageAt(0, 0);
        // Three full laps at 130 degrees a second, about 8.3 seconds. Whole laps give three
        // strikes wherever the particle starts.
        Wait(3 * 360 / 130.f);
        EXPECT_NEAR(DamageAt(0, 0) - before, 3 * perLap, 1e-3f);
    }
}

TEST_F(ToolTest, ParticleBSpeedsUpAfterABreakUntilTheRobotIsHidden) {
    Begin(Tool::Particle, b, 0.1f);
    const auto tool = robot->miningToolParticle;
    // With a life of 0.1, a tile breaks at the first strike of 0.14, which sets off the speed-up.
    ASSERT_TRUE(Until([&] { return tool->particleTypeBSpeedUp; }, 4));
    robot->SetActive(false);
    EXPECT_FALSE(tool->particleTypeBSpeedUp);
}

}  // namespace
