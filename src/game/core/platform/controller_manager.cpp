#include "game/core/platform/controller_manager.h"

#include "engine/app/display.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"

COMPONENT(ControllerManager, Component, FIELDS(hideMouse));

void ControllerManager::OnStart() { Service<Display>().CaptureMouse(hideMouse); }

void ControllerManager::OnFrame() {
    // TODO(gear): if there is an AbilityPanel, PadButton::B is its CurrentAbilityContainerInvoke, LeftShoulder its
    // SwitchToLeftContainer and RightShoulder its SwitchToRightContainer.
    // TODO(digging): PadButton::X is MainCanvas ShowUpgradePanel, if there is one and nothing else has paused the game.
    if (Input::Down(PadButton::Start)) GameManager::instance->MenuButtonDown();
}
