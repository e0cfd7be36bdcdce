/*
 * Opens the pause window on its last page, switches between the system, options and map pages, and
 * leaves it by resuming, restarting or quitting. OnEnable fills the map page first; ShowPage then
 * stores the index, toggles pages and tabs, and rebuilds the list of buttons that the controller
 * can reach. That list and the current selection are shared through
 * ControllerSelectPanel::instance, so the three ways out empty it before they act.
 */
#include "game/ui_hub/options/game_pause_canvas.h"

#include "engine/app/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/ui_hub/focus/controller_interactive_button.h"
#include "game/ui_hub/focus/controller_select_panel.h"
#include "game/ui_hub/options/game_options_panel.h"
#include "game/world/level/level_map_data_so.h"
#include "game/world/tiles/ground_tiles_map_manager.h"

COMPONENT(GamePauseCanvas, PanelBase,
          FIELDS(pausePanel, gameOptionsPanel, mapPanel, systemButton, optionsButton, mapButton, currentPanelIndex,
                 mapImage, noMapNote),
          OPERATIONS(SystemButtonClick, OptionsButtonClick, MapButtonClick, ResumeButtonClick, RestartButtonClick,
                     QuitButtonClick));

void GamePauseCanvas::OnEnable() {
    AudioManager::instance->PlayGameSound("panelOpen");
    ShowMap();
    ShowPage(currentPanelIndex);
}

void GamePauseCanvas::ShowPage(int index) {
    // A tab that was pressed keeps the focus.
    auto& focus = ControllerSelectPanel::instance->currentSelectedButton;
    // Copied before ClearButtons runs, because `focus` is a reference to the shared selection
    // itself. A selection outside this window becomes null.
    const auto pressed = focus && focus->node->IsInside(*node) ? focus : nullptr;
    ControllerSelectPanel::instance->ClearButtons();
    focus = pressed;

    currentPanelIndex = index;
    RenderPanelAndButtons();
    // Buttons on the two closed pages are enabled as well, since inactive nodes are included.
    for (auto button : node->GetAllInChildren<ControllerInteractiveButton>(Inactive::Include)) button->SetEnabled(true);
    SubmitButtons();
}

void GamePauseCanvas::RenderPanelAndButtons() {
    // The place in this table is the page index that the tab handlers pass to ShowPage. Any other
    // index changes no page and no tab.
    const std::pair<Ref<Node>, Ref<Button>> pages[] = {
        {pausePanel, systemButton}, {gameOptionsPanel, optionsButton}, {mapPanel, mapButton}};
    if (currentPanelIndex < 0 || currentPanelIndex >= std::ssize(pages)) return;
    for (int i = 0; const auto& [page, tab] : pages) {
        const bool open = i++ == currentPanelIndex;
        page->SetActive(open);
        PaintChoice(*tab, open);
    }
}

void GamePauseCanvas::ShowMap() {
    const auto level = GameManager::instance->currentLevelMapData();
    const bool surveyed =
        level && !level->noMining && BluePrintAndUnlockManager::instance->stuffTopographicSurveyBluePrintGot == 1;
    // The note follows the sprite and not `surveyed`, so it also appears when the tile manager has
    // no sprite to give.
    mapImage->sprite = surveyed ? GroundTilesMapManager::instance->sprite : nullptr;
    noMapNote->SetActive(!mapImage->sprite);
}

void GamePauseCanvas::ResumeButtonClick() {
    ControllerSelectPanel::instance->ClearButtons();
    SetActive(false);
    GameManager::instance->GameResume();
    AudioManager::instance->PlayGameSound("panelClose");
}

void GamePauseCanvas::RestartButtonClick() {
    ControllerSelectPanel::instance->ClearButtons();
    GameManager::instance->GameRestartButtonClick();
}

void GamePauseCanvas::QuitButtonClick() {
    ControllerSelectPanel::instance->ClearButtons();
    Service<Application>().Quit();
}
