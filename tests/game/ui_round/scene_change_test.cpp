/*
 * Tests the mask that covers a change of scene, the stories told on arrival, and the wall of tiles
 * the mask can raise. The fixture starts the plain scene "Bare" and keeps one reference to the
 * mask, which the tests go on using after the scene behind it has changed.
 */
#include "engine/ui/image.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/ui_round/scene_change_mask_canvas.h"
#include "support/game_test.h"

namespace {

struct SceneChangeTest : GameTest {
    Ref<SceneChangeMaskCanvas> mask;

    void SetUp() override {
        Start("Bare");
        mask = SceneChangeMaskCanvas::instance;
        Wait(1);
    }
    void GoTo(const std::string& scene) {
        mask->LoadScene(scene);
        Wait(1);
    }
};

TEST_F(SceneChangeTest, TheMaskHidesOneChangeAtATimeEvenWhilePaused) {
    EXPECT_EQ(mask->maskImage->color.a, 0);
    GameManager::instance->GamePause();
    mask->LoadScene("Menu");
    Wait(0.3f);
    // Asked for while the first change is still running, so it is dropped, not queued: a second
    // later the scene is still "Menu".
    mask->LoadScene("Space");
    Wait(0.2f);
    EXPECT_EQ(SceneName(), "Bare");
    Wait(0.25f);
    EXPECT_EQ(SceneName(), "Menu");
    EXPECT_EQ(mask->maskImage->color.a, 1);
    Wait(1);
    EXPECT_EQ(SceneName(), "Menu");
    EXPECT_EQ(mask->maskImage->color.a, 0);
}

TEST_F(SceneChangeTest, TheHubTellsItsStoryOnceAndKeepsItUpForASecond) {
    GoTo("Space");
    ClickAt({960, 540});
    Wait(1);
    EXPECT_TRUE(Shows("After the human vanguard"));
    // The first click came too early to close the story; this one does.
    ClickAt({960, 540});
    Wait(0.6f);
    EXPECT_FALSE(Shows("After the human vanguard"));
    GoTo("Space");
    EXPECT_FALSE(Shows("After the human vanguard"));
}

TEST_F(SceneChangeTest, TheTutorialTellsItsStoryInThePlayersLanguage) {
    LocalisationSystem::instance->SetLanguage(LocalisationSystem::Language::Chinese);
    GoTo("Open");
    EXPECT_TRUE(Shows("外太空"));
}

TEST_F(SceneChangeTest, TheTileWallCoversTheScreenAndFallsAway) {
    mask->SpawnTileWall();
    Wait(0.5f);
    ASSERT_EQ(mask->tileWallList.size(), 17 * 10);
    const Ref<Image> topRight = mask->tileWallList.back();
    EXPECT_EQ(Vec2(topRight->Position()), Vec2(1920, 1080));
    mask->DestroyTileWall();
    Wait(1);
    // Still there after a second, but below the lower edge, since y grows upwards.
    EXPECT_LT(topRight->Position().y, 0);
    Wait(0.6f);
    EXPECT_FALSE(topRight);
}

}  // namespace
