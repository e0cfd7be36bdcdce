/*
 * Exercises the surface scene: the box and its rack, the hook and other devices, the terrain
 * strips, the fog and the tank. Tests that need the box bring it out around x = 500, away from the
 * strips, and spawn what it should meet close beside it. Where the exact time does not matter,
 * Until waits for a condition under a time limit. Several catchers can go for the same mineral, so
 * some tests have it paid out by one while another is after it. A reference that turns false shows
 * that its object is gone.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/core/flow/game_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/surface_mode/box/hook.h"
#include "game/surface_mode/box/miner_box.h"
#include "game/surface_mode/devices/box_devices.h"
#include "game/surface_mode/devices/device_manager.h"
#include "game/surface_mode/fog/fog_of_war.h"
#include "game/surface_mode/objects/surface_objects.h"
#include "game/surface_mode/terrain/terrain.h"
#include "game/surface_mode/truck/tank.h"
#include "support/game_test.h"

namespace {

using GameState = GameManager::GameState;

/// The surface scene with the box brought out far to the right of the strips, where nothing lies in its way.
class SurfaceTest : public GameTest {
protected:
    void SetUp() override {
        Start("Surface");
        Frames(2);
        box = MinerBox::instance;
        box->mineRoadLength = 10000;
    }

    // Puts the game and the box into mining and then moves the box to the wanted place. The start
    // of the rack is moved with it, so that the rack is measured from there and not from where the
    // box first came out.
    void BringOutAt(Vec3 position) {
        GameManager::instance->MinerBoxShowUp();
        box->MinerBoxShowUp();
        box->SetPosition(position);
        RackRoot::instance->startPos->SetPosition(position);
        Frames();
    }

    Ref<MinerBox> box;
};

TEST(RackLengthText, ShowsOneDecimalWithoutALeadingZero) {
    const std::pair<float, const char*> cases[] = {
        {12.43f, "12.4/30m"}, {0.25f, ".3/30m"}, {0, "/30m"}, {3, "3/30m"}, {29.96f, "30/30m"}};
    for (const auto& [length, shown] : cases) EXPECT_EQ(RackLengthText(length, 30), shown) << length;
}

TEST_F(SurfaceTest, TheBoxSlowsWithDepthAndInEarth) {
    // Each pair is a starting depth and the distance covered in one second at a moveSpeed of 2.
    // The 1.4 from -20 means a factor of 0.7, and the 0.8 from -40 a factor of 0.4.
    const std::pair<float, float> speeds[] = {{-2, 2}, {-20, 1.4f}, {-40, 0.8f}};
    for (const auto& [depth, speed] : speeds) {
        BringOutAt({500, depth, 0});
        box->moveSpeed = 2;
        box->DownButtonDown();
        Wait(1);
        box->DownButtonUp();
        EXPECT_NEAR(depth - box->Position().y, speed, 0.1f) << depth;
    }
}

TEST_F(SurfaceTest, TheRackGrowsBehindTheBoxAndComesDownSegmentBySegment) {
    BringOutAt({500, -1, 0});
    box->moveSpeed = 2;
    box->DownButtonDown();
    // From -1 to -4.5 the box covers 3.5 units, which takes about 1.75 seconds at a speed of 2,
    // well within the limit.
    ASSERT_TRUE(Until([&] { return box->Position().y <= -4.5f; }, 3));
    box->DownButtonUp();
    Frames();
    EXPECT_EQ(RackRoot::instance->rackCount, 3);
    // Each segment starts where the box was when the last one was laid, a step beyond its end.
    EXPECT_NEAR(RackRoot::instance->rackLengthTotal, 3.5f, 0.2f);
    box->UpButtonDown();
    // The up button stays held until the game changes state by itself, which happens when the box
    // is home; by then the rack must be empty again.
    ASSERT_TRUE(Until([] { return GameManager::instance->thisGameState == GameState::TankMoving; }, 5));
    EXPECT_EQ(RackRoot::instance->rackCount, 0);
    EXPECT_TRUE(RackRoot::instance->rackList.empty());
}

TEST_F(SurfaceTest, AMineralIsPaidOnceWhoeverBringsItIn) {
    const auto gold = Spawn<Mineral>("Minerals/goldMineral", Vec3(500, -20, 0));
    // The half tells two roundings apart: the purse receives 7, while mineralValue reads 8
    // afterwards. The second Get must pay nothing.
    gold->mineralValue = 7.5f;
    Frames();
    const int before = MoneyManager::instance->goldCount;
    gold->Get();
    gold->Get();
    EXPECT_EQ(MoneyManager::instance->goldCount, before + 7);
    EXPECT_EQ(gold->mineralValue, 8);
}

TEST_F(SurfaceTest, TheHookComesHomeAfterTheBoxHasMovedAside) {
    BringOutAt({500, -10, 0});
    Hook::instance->HookFire();
    Wait(0.5f);
    // The box moves 4 units aside while the hook is out, so the way back leads to a different
    // place from where the hook was fired. Swing is the state it has once it is home.
    box->SetPosition({504, -10, 0});
    ASSERT_TRUE(Until([] { return Hook::instance->thisHookState == Hook::HookState::Swing; }, 10));
}

TEST_F(SurfaceTest, TheHandComesHomeWhenItsMineralIsTakenAndGone) {
    BringOutAt({500, -10, 0});
    const auto hand = FindInScene<MineralAutoCatchDevice>();
    using HandState = MineralAutoCatchDevice::autoCatchHookState;
    for (const bool destroyed : {false, true}) {
        const auto gold = Spawn<Mineral>("Minerals/goldMineral", hand->Position() + Vec3(-2, 0, 0));
        // A gap of more than 0.6 shows that the hand has set out for the mineral, so the mineral
        // is lost in the middle of the reach.
        ASSERT_TRUE(Until([&] { return Distance(hand->hook->Position(), hand->Position()) > 0.6f; }, 3)) << destroyed;
        // Another catcher pays it out, and the magnet destroys it too, which can end it before the hand's next step.
        gold->Get();
        if (destroyed) gold->node->DestroyNow();
        Frames(2);
        EXPECT_EQ(hand->thisAutoCatchHookState, HandState::Back) << destroyed;
        ASSERT_TRUE(Until([&] { return hand->thisAutoCatchHookState == HandState::Idle; }, 5)) << destroyed;
        // An empty target lets the second round begin as the first did, with the hand free to
        // choose the new mineral.
        EXPECT_FALSE(hand->targetMineral) << destroyed;
    }
}

TEST_F(SurfaceTest, TheHammersLevelSetsHowFarItReaches) {
    BringOutAt({500, -10, 0});
    const auto hammer = FindInScene<StoneDestroyerDevice>();
    // A stone whose surface lies 2.5 units off: out of reach at level 1, within it at level 2.
    for (const auto& [level, reached] : {std::pair(1, false), std::pair(2, true)}) {
        hammer->SetRadiusData(level);
        const auto stone = Spawn<Stone>("Minerals/stone", hammer->Position() + Vec3(3, 0, 0));
        Wait(2);
        EXPECT_EQ(bool(hammer->targetStone), reached) << level;
        // A stone starts with a life of 10, so anything below that means that the hammer struck it
        // within the two seconds.
        EXPECT_EQ(stone->stoneLife < 10, reached) << level;
        // The stone is removed at once, so that it is no longer there to be chosen when the next
        // level is tried.
        stone->node->DestroyNow();
        Frames();
    }
}

TEST_F(SurfaceTest, StonesAndIceStonesBreakAfterTheirHits) {
    for (const auto& [path, hits] : {std::pair("Minerals/stone", 10), std::pair("Prefab/iceStone", 3)}) {
        const auto stone = Spawn<Stone>(path, Vec3(500, -20, 0));
        Frames();
        // Stops one hit short of the total, 9 for the stone and 2 for the ice stone. It must
        // survive these and break on the next.
        for (int hit = 1; hit < hits; ++hit) stone->Hitted();
        Frames();
        ASSERT_TRUE(stone);
        stone->Hitted();
        Frames();
        EXPECT_FALSE(stone) << path;
    }
}

TEST_F(SurfaceTest, AnEvenRowIsCentredAndReadsOnlyTheBoxCountsItIsGiven) {
    TerrainManager& terrain = *FindInScene<TerrainManager>();
    terrain.terrainCount = 4;
    // Two counts for four strips: the strips beyond the end of the list must get 0 boxes.
    terrain.treasureBoxCountList = {2, 1};
    terrain.SetTerrain();
    ASSERT_EQ(std::ssize(terrain.terrainList), 4);
    // Neighbours stand 20 apart around 0, so a row of four starts at -(4 - 1) × 20 / 2 = -30. The
    // ocean and the cliff take the next places outwards, at -50 and 50.
    const float xs[] = {-30, -10, 10, 30};
    const int boxes[] = {2, 1, 0, 0};
    for (int i = 0; i < 4; ++i) {
        const Terrain& strip = *terrain.terrainList[i];
        EXPECT_EQ(strip.node->LocalPosition().x, xs[i]) << i;
        EXPECT_EQ(strip.treasureBoxCount, boxes[i]) << i;
    }
    EXPECT_EQ(terrain.ocean->node->LocalPosition().x, -50);
    EXPECT_EQ(terrain.cliff->node->LocalPosition().x, 50);
}

TEST_F(SurfaceTest, StonesAreSizedAtTheDepthWhereTheyLie) {
    TerrainManager& terrain = *FindInScene<TerrainManager>();
    Terrain& strip = *terrain.terrainList.front();
    strip.thisTerrainType = Terrain::TerrainType::Stone;
    strip.stoneCount = 19;
    strip.SpawnMinerals();
    ASSERT_FALSE(strip.stoneList.empty());
    for (const Ref<Stone>& stone : strip.stoneList) {
        // 0.3 × [0.75, 1.25] × |y / 5|: never the nothing of a stone sized at the surface.
        const float depthFactor = 0.3f * std::abs(stone->Position().y / 5);
        // At y = -10 the factor is 0.3 × 2 = 0.6, so the size must lie between 0.45 and 0.75; the
        // small margin is for float rounding.
        const float size = stone->shape->node->LocalScale().x;
        EXPECT_GE(size, 0.75f * depthFactor - 1e-4f) << stone->Position().y;
        EXPECT_LE(size, 1.25f * depthFactor + 1e-4f) << stone->Position().y;
    }
}

TEST_F(SurfaceTest, TreasureBoxCountsShareTheTotalAndSurviveNothingToShare) {
    TerrainManager& terrain = *FindInScene<TerrainManager>();
    for (const int total : {0, 1, 7, 40}) {
        terrain.treasureBoxCountTotal = total;
        terrain.GetTreasureBoxCountData();
        ASSERT_EQ(std::ssize(terrain.treasureBoxCountList), terrain.terrainCount);
        int sum = 0;
        for (const int count : terrain.treasureBoxCountList) sum += count;
        // Sharing in whole boxes may lose one but must not add one: a total of 7 may come out as 7
        // or 6.
        EXPECT_TRUE(sum == total || sum == total - 1) << total << ": " << sum;
    }
}

TEST_F(SurfaceTest, FogOpensOnlyWhileMiningAndStaysInsideTheSheet) {
    const auto fog = FindInScene<FogOfWarNew>();
    const Vec3 sheet = fog->Position();
    // Counts the fully transparent pixels in a 64 by 64 area of the fog's texture. Holes add up,
    // so later counts include earlier ones.
    const auto open = [&] {
        int count = 0;
        for (int x = 0; x < 64; ++x)
            for (int y = 0; y < 64; ++y) count += fog->texture2D->GetPixel(x, y).a == 0;
        return count;
    };
    // With the box taken back the game is not mining, so the hole made next must leave the fog
    // closed.
    GameManager::instance->MinerBoxTakeBack();
    fog->MakeHole(sheet, 6);
    EXPECT_EQ(open(), 0);
    GameManager::instance->MinerBoxShowUp();
    fog->MakeHole(sheet + Vec3(40, 0, 0), 6);
    EXPECT_EQ(open(), 0) << "too far to the side";
    fog->MakeHole(sheet, 6);
    // This is 61, the number of pixels with |dx| + |dy| < 6, a diamond of 6² + 5² pixels.
    EXPECT_EQ(open(), 2 * 6 * 6 - 2 * 6 + 1);
    fog->MakeHole(sheet + Vec3(33, 40, 0), 50);  // Clipped at the corner.
    EXPECT_GT(open(), 61);
}

TEST_F(SurfaceTest, TheCollectorDrainsThePocketItTouches) {
    BringOutAt({500, -10, 0});
    const auto pocket =
        Spawn<LiquidMineralContainer>("Minerals/liquidMineralContainer", box->Position() + Vec3(0, -0.5f, 0));
    Wait(2);
    EXPECT_NEAR(pocket->liquidValueCurrent, 0.8f, 0.03f);
    EXPECT_LT(pocket->liquid->LocalPosition().y, pocket->liquidYposA);
}

TEST_F(SurfaceTest, BuriedBoxesBringInARowOfSolarPanels) {
    DeviceManager& devices = *DeviceManager::instance;
    // The loop's box is a plain count and hides the fixture's box. Three calls must give three
    // panels 0.4 apart, at -0.4, 0 and 0.4, so the row stays centred.
    for (int box = 1; box <= 3; ++box) devices.GetDevice();
    const auto& panels = devices.solarPanelDevice->panelList;
    ASSERT_EQ(std::ssize(panels), 3);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(panels[i]->LocalPosition().x, -0.4f + 0.4f * i, 1e-5f);
}

TEST_F(SurfaceTest, AProbeAimedNowhereStillEnds) {
    const auto probe = Spawn<GroundDetector>("Prefab/groundDetector", Vec3(500, -5, 0));
    // With a zero direction the probe gets no nearer to the end of its range, so it has to end in
    // some other way.
    probe->Launch({500, -5, 0}, {});
    ASSERT_TRUE(Until([&] { return !probe; }, 3));
}

TEST_F(SurfaceTest, AProbeFliesItsRangeFromWhereItWasLaunched) {
    const auto probe = Spawn<GroundDetector>("Prefab/groundDetector", Vec3(500, -5, 0));
    // The launch point is 20 units from where the probe was spawned. Its range counts from the
    // launch, so 25 units down from y = -5 it is used up at -30.
    probe->Launch({520, -5, 0}, {0, -1, 0});
    ASSERT_TRUE(Until([&] { return probe->used; }, 5));
    EXPECT_NEAR(probe->Position().y, -30, 0.3f);
    EXPECT_EQ(probe->Position().x, 520);
}

TEST_F(SurfaceTest, TheHookLetsGoOfWhatAnotherCatcherHasPaid) {
    BringOutAt({500, -10, 0});
    const auto gold = Spawn<Mineral>("Minerals/goldMineral", box->Position() + Vec3(0, -4, 0));
    Hook& hook = *Hook::instance;
    // At 270 the hook points straight down, at the mineral 4 units below the box.
    hook.anger = 270;
    hook.clockWise = false;
    Frames();
    hook.HookFire();
    ASSERT_TRUE(Until([&] { return hook.catchedObject == gold->node; }, 3));
    // Read after the catch and before the other payment. The purse may grow by 5 once, so the hook
    // must come home without paying again.
    const int before = MoneyManager::instance->goldCount;
    gold->Get();
    ASSERT_TRUE(Until([&] { return hook.thisHookState == Hook::HookState::Swing; }, 5));
    EXPECT_FALSE(hook.catchedObject);
    EXPECT_EQ(MoneyManager::instance->goldCount, before + 5);
}

TEST_F(SurfaceTest, TheBatteryStopsAtItsCapacityAndCrawlsWhenEmpty) {
    Tank& tank = *Tank::instance;
    EXPECT_EQ(tank.batteryCurrentValue, 75);
    tank.batteryCurrentValue = 98;
    tank.AddBatteryEnergy(5);
    EXPECT_EQ(tank.batteryCurrentValue, 100);
    // An empty battery does not stop the tank. It still covers about 0.4 units in the second, and
    // the charge goes on falling below zero, to about -2.
    tank.batteryCurrentValue = 0;
    const float x = tank.Position().x;
    tank.MovingRightButtonDown();
    Wait(1);
    EXPECT_GT(tank.Get<AudioSource>()->volume, 0) << "its motor is heard while it drives";
    tank.MovingRightButtonUp();
    Frames();
    EXPECT_EQ(tank.Get<AudioSource>()->volume, 0);
    EXPECT_NEAR(tank.Position().x - x, 0.4f, 0.05f);
    EXPECT_NEAR(tank.batteryCurrentValue, -2, 0.05f);
}

}  // namespace
