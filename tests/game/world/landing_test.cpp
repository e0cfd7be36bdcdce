/*
 * Tests the ship's landing and the camera that goes with it: the burnt ground, the skip, the
 * limits of the view, and its change between a wide size of 13 and a mining size of 7.5. Some
 * tests let the game run in real frames, while the camera limits are checked by stepping the
 * camera by hand.
 */
#include "engine/render/camera.h"
#include "game/core/camera/main_cam.h"
#include "game/core/landing/planet_landing_ship.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"
#include "game/world/planet_test.h"

namespace {

using LandingTest = PlanetTest;

float ViewSize() { return MainCam::instance->thisCamera->orthographicSize; }

TEST_F(LandingTest, TheShipLandsByItselfAndBurnsTheGroundDownToItsRadius) {
    // The world is plain earth but for one cell of value 0, which becomes stone right beside the
    // landing place.
    StartOnEarth([] { Fill(1, 0, 1, 1, 0); });
    DialogueCanvas::instance->SetActive(false);
    EXPECT_EQ(ViewSize(), 13);
    EXPECT_GT(MainCam::instance->Position().y, 15);
    ASSERT_TRUE(Until([] { return GameManager::instance->thisGameState == GameState::TankMoving; }, 8));
    EXPECT_FALSE(PlanetLandingShip::instance->node->Active());
    Wait(3.1f);

    EXPECT_EQ(ViewSize(), 7.5f);
    EXPECT_FALSE(FindInScene<BurnGroundBullet>());
    // The fire reaches row 3 and leaves the tile a life of 0.1, but it does not reach row 5.
    EXPECT_EQ(At(0, 3)->life, 0.1f);
    EXPECT_EQ(At(1, 0)->life, 30) << "stone does not burn";
    EXPECT_FALSE(At(0, 5)->burned);
    for (Ref<TileSingle> tile : FindAllInScene<TileSingle>()) {
        // Burning must not disturb the contents: ore keeps its full number of minerals and other
        // tiles hold none.
        const bool ore = tile->Is(Type::Gold) || tile->Is(Type::Diamond);
        ASSERT_EQ(std::ssize(tile->mineralInTileList), ore ? tile->mineralsCount : 0);
    }
}

TEST_F(LandingTest, ASkipAtOnceLandsOnceAndStillBurns) {
    Start("Planet");
    DialogueCanvas::instance->SetActive(false);
    // Both keys go down in the same frame, and a landing completed twice would leave two burning
    // bullets.
    const Key both[] = {Key::Space, Key::LeftControl};
    Press(both);
    EXPECT_TRUE(PlanetLandingShip::instance->landingCompleted);
    EXPECT_EQ(FindAllInScene<BurnGroundBullet>().size(), 1u);
    Wait(3);
    EXPECT_TRUE(std::ranges::any_of(FindAllInScene<TileSingle>(), [](auto tile) { return tile->burned; }));
}

TEST_F(LandingTest, TheCameraKeepsInsideTheWorldExceptInACave) {
    Generate(0);
    MainCam& camera = *MainCam::instance;
    GameManager& game = *GameManager::instance;
    // Moves the robot and steps the camera 200 times without a frame between, enough for it to
    // come to rest. Taking off the offset leaves the point it looks at.
    const auto settleOn = [&](Vec3 robot) {
        MinerRobot::instance->SetPosition(robot);
        for (int step = 0; step < 200; ++step) camera.OnStep();
        return Vec2(camera.Position() - camera.offset);
    };
    game.thisGameState = GameState::Mining;
    // The camera aims 2 below the robot, so y is -22, but x stops at 28 instead of 29.5. In the
    // cave the same aim holds without the limit.
    EXPECT_LT(Distance(settleOn({29.5f, -20, 0}), {28, -22}), 0.01f);
    game.minerInCave = true;
    EXPECT_LT(Distance(settleOn({-40, -500, 0}), {-40, -502}), 0.01f);
    game.thisGameState = GameState::GameOver;
    // After the defeat the camera no longer follows, so the last cave position remains.
    EXPECT_LT(Distance(settleOn({0, 0, 0}), {-40, -502}), 0.01f);
}

TEST_F(LandingTest, TheViewStaysWideForAWaveThatFollowsAtOnceAndOnALevelWithoutMining) {
    Generate(0);
    MainCam::instance->SwitchToMiningView();
    // The switch back comes before the view has begun to narrow, and it must cancel that change.
    MainCam::instance->SwitchToFightningView();
    Wait(3);
    EXPECT_EQ(ViewSize(), 13);

    Generate(5);
    Press(Key::Space);
    Wait(3);
    EXPECT_EQ(ViewSize(), 13);
}

}  // namespace
