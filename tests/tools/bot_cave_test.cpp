#include "engine/scene/time.h"
#include "game/core/flow/game_manager.h"
#include "game/mining/chests/treasure_mineral.h"
#include "game/mining/robot/miner_robot.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/world/rooms/caves.h"
#include "game/world/tiles/tile_single.h"
#include "game/world/tiles/tiles_grid_chunk.h"
#include "game/world/tiles/tiles_grid_chunk_manager.h"
#include "game/world/tiles/tiles_manager.h"
#include "playtest/bot/digging.h"
#include "playtest/bot/hands.h"
#include "playtest/bot/panels.h"
#include "playtest/bot/sight.h"
#include "support/game_test.h"

namespace {

/// The first planet of seed 3, whose cave's doorway lies at (20.5, -70.5) in the hollow at the maze's heart, with the
/// waves held off.
class BotCaveTest : public GameTest {
protected:
    Digger digger;
    int entries = 0;  ///< Into the cave.

    void SetUp() override {
        options.seed = 3;
        Start("Planet");
        Play(R"(set DialogueCanvas.active false
                until GameManager.thisGameState == TankMoving 8
                set MonsterManager.monsterWaveTimePause true
                set MonsterManager.monsterSpawnTimer -9999)");
        afterEachFrame.push_back([this, inCave = false]() mutable {
            const bool now = GameManager::instance->minerInCave;
            entries += now && !inCave;
            inCave = now;
        });
    }

    /// One trip of a run, of at most a few minutes, from that point, as if the robot had dug its way down to it: the
    /// tile there is gone and those around it show. The trip ends on the way home from the cave, where the robot is
    /// carried back to the truck, since the way up through the rock would take it long.
    void Trip(Vec3 from) {
        digger.goingHome = false;
        Steer({0, -1});
        ASSERT_TRUE(Until(sight::RobotOut, 3));
        MinerRobot::instance->SetPosition(from);
        Frames(2);  // The world makes the rock around the robot.
        const Ref<TileSingle> tile = sight::TileAt(Vec2(from));
        ASSERT_TRUE(tile);
        EXPECT_LT(Distance(Vec2(tile->Position()), Vec2(from)), 0.71f);
        TilesManager::instance->DestroyTile(tile);
        const double began = Time::Now();
        HeldAnswers held;
        while (!(digger.goingHome && !sight::InRoom())) {
            ASSERT_LT(Time::Now() - began, 400);
            if (held.Answer(*this, sight::Held())) continue;
            digger.goingHome = digger.goingHome || Time::Now() - began > 200;
            Steer(digger.Steering(framesALook * Time::Delta()));
            Frames(framesALook);
        }
        MinerRobot::instance->SetPosition(Vec3(sight::Truck(), 0));
        Steer({0, 1});
        EXPECT_TRUE(Until([] { return !sight::RobotOut(); }, 10));
        Steer({});
    }
};

TEST_F(BotCaveTest, ACaveChestOutOfReachIsGivenUpForTheRun) {
    // The trinket's chest sinks below the cave's floor, where no robot gets to it.
    for (Ref<TreasureMineral> chest :
         CaveManager::instance->currentCave->node->GetAllInChildren<TreasureMineral>(Inactive::Include))
        if (chest->thisTreasureType == TreasureMineral::TreasureType::Trinket) chest->node->Move(Vec3(0, -4, 0));
    Trip({20.5f, -67.5f, 0});
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(BluePrintAndUnlockManager::instance->miningToolDrillBluePrintGot, 1);
    Trip({5.5f, -66, 0});
    EXPECT_EQ(entries, 1) << "the robot went back into a cave that holds nothing it can reach";
}

TEST_F(BotCaveTest, TheWaveThatWaitsWhileTheRobotIsInTheCaveDoesNotHurryIt) {
    // The countdown runs; once the robot is in the cave, where it stands, the wave is ten seconds away.
    MonsterManager& monsters = *MonsterManager::instance;
    monsters.monsterWaveTimePause = false;
    afterEachFrame.push_back([&monsters] {
        if (!GameManager::instance->minerInCave || monsters.monsterSpawnTimer >= 0) return;
        monsters.monsterSpawnTimer = monsters.waveInterval - 10;
    });
    Trip({20.5f, -67.5f, 0});
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(BluePrintAndUnlockManager::instance->firstPlanetTrinkGot, 1);
    EXPECT_EQ(BluePrintAndUnlockManager::instance->miningToolDrillBluePrintGot, 1);
}

TEST_F(BotCaveTest, TheTileAtAPointIsTheOneWhoseCellHoldsIt) {
    // Every corner of a cell counts, the chunks' edges among them.
    int tiles = 0;
    for (Ref<TilesGridChunk> chunk : TilesGridChunkManager::instance->chunkList) {
        if (!chunk->spawned) continue;
        for (Ref<TileSingle> tile : chunk->tilesList) {
            if (!Stands(tile)) continue;
            ++tiles;
            const Vec2 middle(tile->Position());
            for (const Vec2& offset : {Vec2(0, 0), Vec2(-0.5f, -0.5f), Vec2(0.49f, 0.49f), Vec2(-0.5f, 0.49f)})
                ASSERT_EQ(sight::TileAt(middle + offset), tile) << middle.x << ", " << middle.y << " + " << offset.x;
        }
    }
    EXPECT_GT(tiles, 100);
    EXPECT_FALSE(sight::TileAt({0.5f, 0.5f})) << "the sky";
    EXPECT_FALSE(sight::Covered({0.5f, 0.5f}));
}

}  // namespace
