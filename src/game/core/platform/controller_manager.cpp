/*
 * Maps controller buttons to the ability bar, the upgrade panel and the menu, polling them every
 * frame.
 */
#include "game/core/platform/controller_manager.h"

#include "engine/app/display.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"
#include "game/ui_round/hud/ability_panel.h"
#include "game/ui_round/hud/main_canvas.h"

COMPONENT(ControllerManager, Component, FIELDS(hideMouse));

void ControllerManager::OnStart() { Service<Display>().CaptureMouse(hideMouse); }

void ControllerManager::OnFrame() {
    // The bar is looked up anew each frame, and its three buttons do nothing while there is none.
    if (const auto bar = AbilityPanel::instance) {
        if (Input::Down(PadButton::B)) bar->CurrentAbilityContainerInvoke();
        if (Input::Down(PadButton::LeftShoulder)) bar->SwitchToLeftContainer();
        if (Input::Down(PadButton::RightShoulder)) bar->SwitchToRightContainer();
    }
    const auto hud = MainCanvas::instance;
    // X opens the panel only while the HUD exists and has upgrades to offer.
    if (Input::Down(PadButton::X) && hud && hud->OffersUpgrades()) hud->ShowUpgradePanel();
    if (Input::Down(PadButton::Start)) GameManager::instance->MenuButtonDown();
}
