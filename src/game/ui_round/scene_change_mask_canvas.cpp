/*
 * Hides the screen while one scene gives way to another, then tells the story that belongs to the
 * new one. LoadScene runs ChangeScene as a routine: darken, wait, load, wait again, fade back and
 * show any story card. `changePending` covers the part up to the load, during which further
 * requests are dropped. The tile wall is separate from this and has its own flag, `spawningWall`,
 * by which DestroyTileWall stops a wall still being built.
 */
#include "game/ui_round/scene_change_mask_canvas.h"

#include "engine/anim/tween.h"
#include "engine/physics/body.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/platform/platform_manager.h"
#include "game/core/records/open_scene_played_manager.h"
#include "game/ui_round/story_text_panel.h"

COMPONENT(SceneChangeMaskCanvas, Component,
          FIELDS(maskImage, tileMaskPrefab, spawningWall, widthCount, heightCount, size, tileWallList),
          OPERATIONS(LoadScene, FadeIn, FadeOut, SpawnTileWall, DestroyTileWall));

namespace {

constexpr auto tutorialStory = "on an alien planet,humans and alien insectoids are locked in a fierce battle ";
constexpr auto tutorialStoryCH = "外太空，人类跟外星虫族激战正酣";
constexpr auto hubStory =
    "After the human vanguard was annihilated, the war with the alien insectoid swarm intensified.New soldiers joined "
    "the battlefield, and humanity began advancing anew towards the galaxy where the alien insectoids originated.";
constexpr auto hubStoryCH =
    "人类先锋部队覆灭后，与外星虫群的战争进入白热化，新的士兵加入战场，人类才是从新朝着外星虫群所在的星系进发 ";

}  // namespace

void SceneChangeMaskCanvas::OnCreate() { KeepFirst(instance, this); }

void SceneChangeMaskCanvas::OnStart() {
    maskImage->color.a = 1;
    // A change requested before this point has begun to darken the screen, and fading out here
    // would work against it.
    if (!changePending) FadeOut();
    tileMaskPrefab->SetActive(false);
}

void SceneChangeMaskCanvas::LoadScene(const std::string& sceneName) {
    if (changePending) return;
    // The last change may have loaded its scene and still be waiting to fade back. Left running,
    // it would lift the mask in the middle of the new change.
    Stop(change);
    change = Run(ChangeScene(sceneName));
}

void SceneChangeMaskCanvas::ShowStoryText(const std::string& storyText, std::string_view nextFunctionName) {
    const auto path = PlatformManager::IsMobile() ? "UIPrefabMobile/storyTextPanel" : "UIPrefab/storyTextPanel";
    const auto card = Spawn<StoryTextPanel>(path, node);
    card->node->SetSiblingIndex(0);
    card->SetText(storyText);
    card->nextEventName = nextFunctionName;
}

void SceneChangeMaskCanvas::FadeIn() {
    maskImage->catchesPointer = true;
    TweenFade(maskImage, 1, 0.15f).RealTime();
}

void SceneChangeMaskCanvas::FadeOut() {
    // The pointer is let through as soon as the fade begins, not after its 0.75 seconds.
    maskImage->catchesPointer = false;
    TweenFade(maskImage, 0, 0.75f).RealTime();
}

// The name is taken by value because the routine uses it after a wait, when the caller's string
// may be gone.
Routine SceneChangeMaskCanvas::ChangeScene(std::string sceneName) {
    changePending = true;
    FadeIn();
    // The fade takes 0.15 seconds, so the screen has been black for about 0.4 when the scene
    // loads.
    co_await RealSeconds(0.55f);
    ::LoadScene(sceneName);
    changePending = false;
    co_await RealSeconds(0.25f);
    FadeOut();
    TellStory();
}

void SceneChangeMaskCanvas::TellStory() {
    const GameScene scene = GameManager::instance->thisGameScene;
    if (GameManager::instance->InTutorial()) ShowStoryText(LocalisationSystem::Pick(tutorialStory, tutorialStoryCH));
    if (scene != GameScene::Space) return;
    if (const auto played = FindInScene<OpenScenePlayedManager>(); played && !played->openScenePlayed) {
        ShowStoryText(LocalisationSystem::Pick(hubStory, hubStoryCH), StoryTextPanel::hubIntroductionEvent);
        played->ShowOpenScenePlayedEventText();
    }
}

void SceneChangeMaskCanvas::SpawnTileWall() {
    size = tileMaskPrefab->Rect().Size();
    // One more tile than fits: a width of 1920 with tiles of 100 gives 20 + 1 = 21 columns.
    widthCount = CeilToInt(Screen::Width() / size.x) + 1;
    heightCount = CeilToInt(Screen::Height() / size.y) + 1;
    spawningWall = true;
    Run(BuildWall());
}

Routine SceneChangeMaskCanvas::BuildWall() {
    tileWallList.clear();
    for (int column = 0; column < widthCount; ++column) {
        for (int row = 0; row < heightCount && spawningWall; ++row) {
            const auto tile = tileWallList.emplace_back(Clone(tileMaskPrefab, node));
            tile->SetActive(true);
            tile->SetPosition({size * Vec2(column, row), 0});
            // The inverse scale cancels that of the canvas, so the tiles keep to the spacing
            // worked out from `size`.
            tile->node->SetLocalScale(1 / Canvas::Scale());
        }
        co_await RealSeconds(0.001f);
    }
}

void SceneChangeMaskCanvas::DestroyTileWall() {
    // The list is emptied at once, so a second call finds no tiles to throw.
    for (const auto& tile : std::exchange(tileWallList, {})) {
        const auto body = tile->node->Add<Body>();
        body->gravityScale = 1200;
        // Normalising keeps the speed at 1000 whatever the sideways part is.
        body->velocity = Normalized(Vec2(Random::Spread(1), 1)) * 1000.f;
        body->angularVelocity = Random::Real(0, 10);
        tile->node->DestroyAfter(1.5f);
    }
    spawningWall = false;
}
