/*
 * Plays one visit to a cave from end to end: the robot digs to the entrance, goes in, opens the
 * three chests, and leaves by the exit. The wave clock is read on the way in and compared during
 * and after the visit, so the steps depend on each other and must keep their order.
 */
#include "game/mining/chests/treasure_box.h"
#include "game/mining/chests/treasure_mineral.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/ui_round/relics/trinket_choose_panel.h"
#include "game/world/rooms/caves.h"
#include "game/world/rooms_test.h"

namespace {

using CaveTest = RoomsTest;

TEST_F(CaveTest, TheRobotDigsThroughTheMazeOpensTheThreeChestsAndComesBackWhileTheWavesWait) {
    Land(0);
    const Ref<CaveEntrance> entrance = FindInScene<CaveEntrance>();
    ASSERT_TRUE(entrance);
    // No chest of the rooms on the way holds the robot up with its offer.
    for (Ref<Node> stuff : Map().roomStuffList) stuff->DestroyNow();
    ASSERT_TRUE(DigTo(entrance->Position() + Vec3(0, 1.6f, 0)));

    MonsterManager& waves = *MonsterManager::instance;
    // The clock has to be running before the robot goes in; otherwise its standing still inside
    // would prove nothing.
    waves.monsterWaveTimePause = false;
    // Taps down until the entrance takes the robot, ten times at most, so that a failure ends in
    // the assertion below and not in an endless loop.
    for (int tap = 0; tap < 10 && !MinerRobot::instance->enterCave; ++tap) Press(Key::S, 0.2f);
    ASSERT_TRUE(Until([] { return GameManager::instance->minerInCave; }, 3));
    const Cave& cave = *CaveManager::instance->currentCave;
    EXPECT_EQ(&cave, &*CaveManager::instance->caves[0]);
    EXPECT_LT(Distance(RobotAt(), cave.caveExit->Position()), 0.3f);
    // The timer counts upwards. It must equal this value exactly while the robot is inside, and
    // exceed it two seconds after the return.
    const float countdown = waves.monsterSpawnTimer;

    // The trinket, then the technology, then the crystals.
    ASSERT_TRUE(FlyTo(cave.trinketPos->Position()));
    ASSERT_TRUE(Until([] { return static_cast<bool>(FindInScene<TrinketChoosePanel>()); }, 3));
    Wait(0.3f);
    // The offer takes two presses with a pause between them, and the find is checked after both.
    Press(Key::Return);
    Wait(2.2f);
    Press(Key::Return);
    EXPECT_EQ(BluePrintAndUnlockManager::instance->firstPlanetTrinkGot, 1);
    Wait(0.5f);

    ASSERT_TRUE(FlyTo(cave.technologyPos->Position()));
    ASSERT_TRUE(Until([this] { return Shows("Take it"); }, 3));
    ClickLabel("Take it");
    EXPECT_EQ(BluePrintAndUnlockManager::instance->miningToolDrillBluePrintGot, 1);

    ASSERT_TRUE(FlyTo(cave.moneyPos->Position()));
    Wait(1);
    EXPECT_TRUE(cave.node->GetInChildren<TreasureBox>()->got);
    EXPECT_EQ(waves.monsterSpawnTimer, countdown) << "no wave comes while the robot is in the cave";

    // The robot stops below the exit and then flies up into it.
    ASSERT_TRUE(FlyTo(cave.caveExit->Position() + Vec3(0, -1.5f, 0)));
    Press(Key::W, 1);
    ASSERT_TRUE(Until([] { return !GameManager::instance->minerInCave; }, 3));
    EXPECT_FALSE(cave.node->Active());
    EXPECT_LT(Distance(RobotAt(), entrance->Position()), 0.3f);
    Wait(2);
    EXPECT_GT(waves.monsterSpawnTimer, countdown) << "the waves go on";
    EXPECT_FALSE(entrance->canEnter) << "the robot must step off the entrance first";
}

}  // namespace
