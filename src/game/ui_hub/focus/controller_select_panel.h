#pragma once

#include "engine/scene/component.h"

class ControllerInteractiveButton;
class Image;

/// Moves the one focus over the buttons of the open panel, draws the ring around it, and sends it "ButtonClickDown"
/// on "Submit". It runs on real time, since panels are open while the game is paused.
class ControllerSelectPanel : public Component {
public:
    static inline Ref<ControllerSelectPanel> instance;

    std::vector<Ref<ControllerInteractiveButton>> activeButtons;
    Ref<ControllerInteractiveButton> currentSelectedButton;
    Ref<Image> controllerSelectBox;
    float inputTimer = 0;  ///< A held direction steps once the clock is `stepDelay` past this.
    bool hideSelectedButtonBox = false;
    float horizontalValue = 0;
    float verticalValue = 0;
    Vec2 targetSize;

    void OnCreate() override;
    void OnFrame() override;

    /// Empties the list now, and a moment later fills it with the active buttons below the root.
    void GetNewButtonList(Ref<Node> panelRoot);
    void GetAllControllerInteractiveButton();
    /// Drops the list and the focus. The listed markers stay disabled until their panel enables them again.
    void ClearButtons();
    /// Makes a held direction wait before it steps again.
    void EmptyInputValues();
    void MouseMoveToNextButton(Ref<ControllerInteractiveButton> nextButton);
    void MouseMoveExitButton(Ref<ControllerInteractiveButton> currentButton);
    void UpdateSelectedBox();

private:
    Routine GetButtonsDelay(Ref<Node> panelRoot);
    void TakeButtons(std::vector<Ref<ControllerInteractiveButton>> buttons);
    void StepFocus();
    void ChangeToRightButton() { GetNextButtonByDir(Axis::right); }
    void ChangeToLeftButton() { GetNextButtonByDir(Axis::left); }
    void ChangeToUpButton() { GetNextButtonByDir(Axis::up); }
    void ChangeToDownButton() { GetNextButtonByDir(Axis::down); }
    void GetNextButtonByDir(Vec2 dir);
    void PressFocused();
};
