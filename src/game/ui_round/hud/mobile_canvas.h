#pragma once

#include "engine/scene/component.h"

class Button;
class Joystick;

/// The on-screen controls. While there is an instance, its two values steer instead of the keyboard's axes.
class MobileCanvas : public Component {
public:
    static inline Ref<MobileCanvas> instance;

    bool hide = false;  ///< It removes itself when created, as it does on the desktop.
    float horizontalValue = 0;
    float verticalValue = 0;
    Ref<Joystick> joystick;
    Ref<Node> joystickRoot;
    Ref<Node> virtualButtonsRoot;
    Ref<Button> leftButton, rightButton, upButton, downButton;

    /// Where the player is steering, by touch or else by keys and pad.
    static Vec2 Steering();

    void OnCreate() override;
    void OnStart() override { SetControllerInput(); }
    void OnFrame() override;
    void OnDisable() override { horizontalValue = verticalValue = 0; }

    /// Chooses the joystick, whatever the options say.
    void SetControllerInput();
    void ShowLeftAndRightButtons() { ShowButtons(false); }
    void ShowAllButtons() { ShowButtons(true); }

    void RightButtonDown() { horizontalValue = 1; }
    void RightButtonUp() { horizontalValue = 0; }
    void LeftButtonDown() { horizontalValue = -1; }
    void LeftButtonUp() { horizontalValue = 0; }
    void UpButtonDown() { verticalValue = 1; }
    void UpButtonUp() { verticalValue = 0; }
    void DownButtonDown() { verticalValue = -1; }
    void DownButtonUp() { verticalValue = 0; }

private:
    void ShowButtons(bool verticalToo);
};
