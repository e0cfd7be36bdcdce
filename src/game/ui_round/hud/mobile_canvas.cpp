/*
 * Turns the joystick or the direction buttons into two shared values, which Steering hands to its
 * callers, or reads the input axes where no instance exists.
 */
#include "game/ui_round/hud/mobile_canvas.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"

// Before the truck and the robot, which read it in the same frame.
COMPONENT(MobileCanvas, Component, ORDER(-100),
          FIELDS(hide, horizontalValue, verticalValue, joystick, joystickRoot, virtualButtonsRoot, leftButton,
                 rightButton, upButton, downButton),
          OPERATIONS(RightButtonDown, RightButtonUp, LeftButtonDown, LeftButtonUp, UpButtonDown, UpButtonUp,
                     DownButtonDown, DownButtonUp));

Vec2 MobileCanvas::Steering() {
    if (instance) return {instance->horizontalValue, instance->verticalValue};
    return {Input::Axis(InputAxis::Horizontal), Input::Axis(InputAxis::Vertical)};
}

void MobileCanvas::OnCreate() {
    // Leaves before instance is set, so Steering goes on reading the axes.
    if (hide) return node->Destroy();
    instance = this;
}

void MobileCanvas::OnFrame() {
    // While the joystick is inactive the values belong to the button handlers; reading it anyway
    // would overwrite a held button on the next frame.
    if (!joystick->node->Active()) return;
    horizontalValue = joystick->Horizontal();
    verticalValue = joystick->Vertical();
}

void MobileCanvas::SetControllerInput() {
    virtualButtonsRoot->SetActive(false);
    joystickRoot->SetActive(true);
    joystick->SetActive(true);
}

void MobileCanvas::ShowButtons(bool verticalToo) {
    leftButton->SetActive(true);
    rightButton->SetActive(true);
    upButton->SetActive(verticalToo);
    downButton->SetActive(verticalToo);
}
