#include "engine/scene/time.h"
#include "game/core/flow/game_manager.h"
#include "game/mining/chests/treasure_mineral.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/world/rooms/caves.h"
#include "playtest/bot/digging.h"
#include "playtest/bot/hands.h"
#include "playtest/bot/panels.h"
#include "playtest/bot/sight.h"
#include "support/game_test.h"

namespace {

using BotCaveTest = GameTest;

TEST_F(BotCaveTest, ACaveChestOutOfReachIsGivenUpForTheRun) {
    options.seed = 3;
    Start("Planet");
    Play(R"(set DialogueCanvas.active false
            until GameManager.thisGameState == TankMoving 8
            set MonsterManager.monsterWaveTimePause true
            set MonsterManager.monsterSpawnTimer -9999)");
    // The trinket's chest sinks below the cave's floor, where no robot gets to it.
    for (Ref<TreasureMineral> chest :
         CaveManager::instance->currentCave->node->GetAllInChildren<TreasureMineral>(Inactive::Include))
        if (chest->thisTreasureType == TreasureMineral::TreasureType::Trinket) chest->node->Move(Vec3(0, -4, 0));
    int entries = 0;
    bool inCave = false;
    afterEachFrame.push_back([&] {
        const bool now = GameManager::instance->minerInCave;
        entries += now && !inCave;
        inCave = now;
    });

    // Two trips of one run, each of at most a few minutes, from within sight of the maze: the first from above it, the
    // second from its side.
    Digger digger;
    const auto trip = [&](Vec3 from) {
        digger.goingHome = false;
        Steer({0, -1});
        ASSERT_TRUE(Until(sight::RobotOut, 3));
        MinerRobot::instance->SetPosition(from);
        const double began = Time::Now();
        HeldAnswers held;
        while (sight::RobotOut()) {
            ASSERT_LT(Time::Now() - began, 400);
            if (held.Answer(*this, sight::Held())) continue;
            digger.goingHome = digger.goingHome || Time::Now() - began > 200;
            Steer(digger.Steering(framesALook * Time::Delta()));
            Frames(framesALook);
        }
        Steer({});
    };
    trip({20.5f, -57.5f, 0});
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(BluePrintAndUnlockManager::instance->miningToolDrillBluePrintGot, 1);
    trip({5.5f, -66, 0});
    EXPECT_EQ(entries, 1) << "the robot went back into a cave that holds nothing it can reach";
}

}  // namespace
