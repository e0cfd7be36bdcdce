/*
 * Passes the donate press on to the altar, shows the result and price handed to it, and shrinks
 * away on leaving. LeaveAlter sets `closing` for good, and from then on OnFrame no longer switches
 * the panel and DonateButton does nothing.
 */
#include "game/ui_round/world_objects/alter_canvas.h"

#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/progression/world_objects/altar.h"
#include "game/ui_hub/focus/controller_select_panel.h"

COMPONENT(AlterCanvas, Component, FIELDS(currentAltar, donateResultText, priceText, alterPanel),
          OPERATIONS(DonateButton, LeaveAlter));

void AlterCanvas::OnStart() {
    if (ControllerSelectPanel::instance) ControllerSelectPanel::instance->GetNewButtonList(node);
}

void AlterCanvas::DonateButton() {
    if (!closing && currentAltar) currentAltar->Donate();
}

void AlterCanvas::ShowDonateResult(const std::string& resultString) { donateResultText->text = resultString; }

void AlterCanvas::ShowPrice(int price) {
    // A scrapped altar shows its text whatever the price. `currentAltar` has to be set before this
    // call, for without an altar the number is shown.
    const bool scrapped = currentAltar && currentAltar->altarScrapped;
    priceText->text = scrapped ? LocalisationSystem::GetUILocalisedValue("altarScrapped") : fmt::format("× {}", price);
    // The coin beside the price goes with it.
    if (const auto coin = priceText->node->Parent()->GetInChildren<Image>()) coin->SetActive(!scrapped);
}

void AlterCanvas::OnFrame() {
    // Whatever pauses the game, a relic's choice or the pause window, has the screen to itself.
    if (!closing) alterPanel->SetActive(!GameManager::instance->gamePausing);
}

void AlterCanvas::LeaveAlter() {
    constexpr float seconds = 0.25f;
    // A repeated call must not start the shrinking again or ask for a second destruction.
    if (std::exchange(closing, true)) return;
    if (ControllerSelectPanel::instance) ControllerSelectPanel::instance->ClearButtons();
    TweenScale(alterPanel->node, 0, seconds).RealTime();
    // The same length as the shrinking, so the node outlasts its animation.
    node->DestroyAfter(seconds);
}
