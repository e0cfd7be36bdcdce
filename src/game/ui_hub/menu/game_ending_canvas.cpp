/*
 * Counts presses, each left click or submit raising index by one, and shows the page that index
 * selects.
 */
#include "game/ui_hub/menu/game_ending_canvas.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"

COMPONENT(GameEndingCanvas, Component, FIELDS(index, titleTextPanel, thanksTextPanel), OPERATIONS(ShowPanel));

void GameEndingCanvas::OnFrame() {
    if (!Input::Down(MouseButton::Left) && !Input::Down(InputButton::Submit)) return;
    ++index;
    ShowPanel();
}

void GameEndingCanvas::ShowPanel() {
    titleTextPanel->SetActive(index == 0);
    thanksTextPanel->SetActive(index == 1);
    // Tested for equality, so a further press takes index to 3 and does not ask for the hub again.
    if (index == 2) GameManager::instance->GoToSpaceScene();
}
