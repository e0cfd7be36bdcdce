/*
 * Drives the robot with held keys and checks where it ends up: digging down, at the world's edge,
 * before the ground is solid, on its first drop and inside a cave. Most tests start from Begin,
 * while the two about early moments set the scene up themselves.
 */
#include "game/core/records/round_data_manager.h"
#include "game/mining/mining_test.h"

namespace {

TEST_F(MiningTest, TheRobotDigsWhatItIsPushedAgainstAndFliesThroughTheHole) {
    Begin(Tool::Manuscript, a, 0.4f);
    // This tile stops the descent. The ones above break after about two blows of 0.2, and the
    // robot rests at -2.5, the middle of row 2.
    TileAt(0, 3)->life = tough;
    Press(Key::S, 6);
    EXPECT_FALSE(TileAt(0, 2));
    EXPECT_TRUE(TileAt(0, 3) && TileAt(1, 2));
    EXPECT_NEAR(robot->Position().y, -2.5f, 0.05f);
    EXPECT_EQ(robot->globalPosY, 3);
    EXPECT_EQ(RoundDataManager::instance->deepReached, 3);

    // Lets a blow already under way land before the life is read; after that it must not change.
    Wait(0.5f);
    const float life = TileAt(0, 3)->life;
    Wait(2);
    EXPECT_FALSE(robot->digging);
    EXPECT_EQ(TileAt(0, 3)->life, life);
}

TEST_F(MiningTest, TheRobotStaysInsideTheWorldAndOutOfTheRock) {
    Begin();
    robot->SetPosition({robot->posXMax + 0.1f, 0.3f, 0});
    Press(std::array{Key::D, Key::W}, 1);
    EXPECT_FLOAT_EQ(robot->Position().x, robot->posXMax + 0.1f);
    EXPECT_NEAR(robot->Position().y, 0.52f, 0.03f);

    robot->SetPosition({site + 0.5f, 3, 0});
    // At this speed half a second would cover 200 units, so a move that skipped the collision
    // check would end deep in the rock.
    robot->moveSpeed = 400;
    Press(Key::S, 0.5f);
    EXPECT_GT(robot->Position().y, 0);
}

TEST_F(MiningTest, ARobotDroppedEarlyWaitsForTheGround) {
    Launch();
    robot->SetPosition({site + 0.5f, 0.25f, 0});
    Press(Key::S, 0.9f);
    // Guards the test itself: had the ground turned solid meanwhile, standing still would prove
    // nothing.
    ASSERT_FALSE(TilesGridChunkManager::instance->surfaceSolid);
    EXPECT_EQ(robot->Position().y, 0.25f);
}

TEST_F(MiningTest, OnItsFirstDropTheRobotFliesAtOnce) {
    Start("Planet");
    Wait(1);
    GameManager::instance->LandingCompleted();
    GameManager::instance->CancelCalls();
    ASSERT_TRUE(Until([] { return TilesGridChunkManager::instance->surfaceSolid; }));
    GameManager::instance->MinerRobotGetOffTruck();
    robot = MinerRobot::instance;
    const float from = robot->Position().x;
    Press(Key::A, 0.25f);
    EXPECT_NEAR(from - robot->Position().x, 0.25f * robot->moveSpeed, 0.1f);
}

TEST_F(MiningTest, RoomsAreNoDepthAndAForcedFlightIgnoresTheInput) {
    Begin();
    GameManager::instance->minerInCave = true;
    robot->SetPosition({0, -500, 0});
    robot->EnterCave({2, -500, 0});
    // Left is held against a flight to the right, which must still arrive close to x = 2.
    Press(Key::A, 2);
    EXPECT_NEAR(robot->Position().x, 1.77f, 0.03f);
    robot->EnterCaveOver();
    Wait(0.1f);
    EXPECT_LE(robot->maxDepth, 3);
}

}  // namespace
