/*
 * Keeps a list of focusable buttons and one focus among them, which directions, the pointer and a
 * new list can move. An opening panel passes its root to GetNewButtonList; after a short wait
 * TakeButtons stores what it finds and picks a focus. Each frame then reads the axes, moves the
 * focus, handles the submit button and redraws the box, in that order. The pointer calls in from
 * ControllerInteractiveButton, and both ways share currentSelectedButton and the step timer.
 */
#include "game/ui_hub/focus/controller_select_panel.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "game/ui_hub/focus/controller_interactive_button.h"

// It is created before the panels that hand it their buttons as they are enabled.
COMPONENT(ControllerSelectPanel, Component,
          FIELDS(activeButtons, currentSelectedButton, controllerSelectBox, inputTimer, hideSelectedButtonBox,
                 horizontalValue, verticalValue, targetSize),
          OPERATIONS(ClearButtons, GetAllControllerInteractiveButton), ORDER(-50));

namespace {

// Counts twice between steps: a step at 5.0 s sets inputTimer to 5.1, and the next one comes once
// the clock is past 5.2.
constexpr float stepDelay = 0.1f;
constexpr float collectDelay = 0.1f;
constexpr float boxPadding = 5;
/// Pixels by which buttons of one row or column may differ through rounding.
constexpr float levelTolerance = 0.01f;

// Measured on the screen, so buttons under different parents and scales can be compared.
Vec2 CenterOf(Ref<ControllerInteractiveButton> button) { return ScreenBounds(*button->node).Center(); }

// A button with an enabled marker sounds from the marker's OnPointerDown; playing it here too
// would double it.
void SoundUnmarkedButton(Button& button) {
    const auto marker = button.Get<ControllerInteractiveButton>();
    if (!marker || !marker->Enabled()) ControllerInteractiveButton::PlayPressSound();
}

}  // namespace

void ControllerSelectPanel::OnCreate() {
    instance = this;
    // The |= keeps a box that was already set as hidden hidden on other layouts too.
    hideSelectedButtonBox |= Service<Ui>().touchLayout;
    Service<Ui>().buttonPressed = SoundUnmarkedButton;
}

void ControllerSelectPanel::OnFrame() {
    // Stepping comes before the press, so a direction and a submit in one frame press the newly
    // focused button; the box is placed last, on the final focus.
    StepFocus();
    if (Input::Down(InputButton::Submit)) PressFocused();
    UpdateSelectedBox();
}

void ControllerSelectPanel::GetNewButtonList(Ref<Node> panelRoot) {
    // Only the list goes. The focus stays, so that TakeButtons can keep it if the same button
    // turns up in the new list.
    activeButtons.clear();
    EmptyInputValues();
    if (panelRoot) Run(GetButtonsDelay(panelRoot));
}

void ControllerSelectPanel::GetAllControllerInteractiveButton() {
    TakeButtons(FindAllInScene<ControllerInteractiveButton>());
}

void ControllerSelectPanel::ClearButtons() {
    // The list is emptied before the markers are disabled. Entries may have been destroyed with
    // their panel, hence the test.
    for (const auto& button : std::exchange(activeButtons, {})) {
        if (button) button->SetEnabled(false);
    }
    currentSelectedButton = nullptr;
    UpdateSelectedBox();
}

void ControllerSelectPanel::EmptyInputValues() {
    horizontalValue = verticalValue = 0;
    Input::ResetAxes();
    // Set ahead of the clock, so a direction still held waits 0.2 s in all, not 0.1 s.
    inputTimer = Time::Now(Clock::Real) + stepDelay;
}

void ControllerSelectPanel::MouseMoveToNextButton(Ref<ControllerInteractiveButton> nextButton) {
    currentSelectedButton = nextButton;
    UpdateSelectedBox();
    EmptyInputValues();
}

void ControllerSelectPanel::MouseMoveExitButton(Ref<ControllerInteractiveButton> currentButton) {
    // When the pointer has already entered another button, the focus is there and a late exit must
    // not clear it.
    if (currentButton != currentSelectedButton) return;
    currentSelectedButton = nullptr;
    UpdateSelectedBox();
}

void ControllerSelectPanel::UpdateSelectedBox() {
    Node& box = *controllerSelectBox->node;
    // The active state follows the setting, while a missing or inactive focus shrinks the box to
    // 0.
    box.SetActive(!hideSelectedButtonBox);
    const bool shown = currentSelectedButton && currentSelectedButton->node->Active();
    box.SetLocalScale(shown ? 1 : 0);
    if (!shown) return;

    const Node& button = *currentSelectedButton->node;
    targetSize = AreaOf(button).Size() + boxPadding;
    box.SetPosition({CenterOf(currentSelectedButton), 0});
    box.Snap();
    // The world scale includes the canvas's, which is divided out again. A 200x60 button at world
    // scale 1.5 on a canvas of scale 1.5 gets a 205x65 box. The absolute value keeps the size
    // positive for a mirrored button.
    controllerSelectBox->Rect().SetSize(targetSize * Vec2(glm::abs(button.WorldScale())) / Canvas::Scale());
}

Routine ControllerSelectPanel::GetButtonsDelay(Ref<Node> panelRoot) {
    co_await RealSeconds(collectDelay);
    // The panel may be destroyed during the wait. One merely closed gives an empty list, which
    // makes TakeButtons clear the focus.
    if (!panelRoot) co_return;
    auto buttons = panelRoot->GetAllInChildren<ControllerInteractiveButton>();
    if (!panelRoot->Active()) buttons.clear();
    TakeButtons(std::move(buttons));
}

void ControllerSelectPanel::TakeButtons(std::vector<Ref<ControllerInteractiveButton>> buttons) {
    activeButtons = std::move(buttons);
    if (activeButtons.empty()) return ClearButtons();
    // A focus that is still listed stays. Otherwise the first button gets it, unless some have
    // navigationButton set: then the last of those wins.
    if (!std::ranges::count(activeButtons, currentSelectedButton)) {
        currentSelectedButton = activeButtons.front();
        for (const auto& button : activeButtons) {
            if (button->navigationButton) currentSelectedButton = button;
        }
    }
    UpdateSelectedBox();
}

void ControllerSelectPanel::StepFocus() {
    horizontalValue = Input::RawAxis(InputAxis::Horizontal);
    verticalValue = Input::RawAxis(InputAxis::Vertical);
    const float now = Time::Now(Clock::Real);
    if (horizontalValue == 0 && verticalValue == 0) {
        // While no direction is held the timer follows the clock, so a new press steps once it has
        // lasted longer than stepDelay.
        inputTimer = now;
    } else if (now > inputTimer + stepDelay) {
        inputTimer = now + stepDelay;
        // The stronger axis decides; an exact diagonal counts as vertical.
        if (std::abs(horizontalValue) > std::abs(verticalValue)) {
            horizontalValue > 0 ? ChangeToRightButton() : ChangeToLeftButton();
        } else {
            verticalValue > 0 ? ChangeToUpButton() : ChangeToDownButton();
        }
    }
}

// Scores each button by its distance along `dir` plus its distance to the side, and takes the
// lowest. Going right, a button 100 straight ahead scores 100 and beats one 60 ahead and 50 up,
// which scores 110.
void ControllerSelectPanel::GetNextButtonByDir(Vec2 dir) {
    if (!currentSelectedButton) return;
    Ref<ControllerInteractiveButton> best;
    float bestScore = 0;
    for (const auto& button : activeButtons) {
        if (!button || button == currentSelectedButton) continue;
        const Vec2 offset = CenterOf(button) - CenterOf(currentSelectedButton);
        const float ahead = glm::dot(dir, offset);
        // Skips what is level with or behind the focus. A button with exactly the same centre
        // passes with score 0, so stacked buttons can be reached.
        if (ahead <= levelTolerance && offset != Vec2(0)) continue;
        const float score = ahead + std::abs(dir.x * offset.y - dir.y * offset.x);
        // On a near tie the button earlier in the list stays chosen, so rounding does not decide.
        if (best && score >= bestScore - levelTolerance) continue;
        best = button;
        bestScore = score;
    }
    if (!best) return;
    currentSelectedButton = best;
    if (const auto view = best->GetInParents<ScrollView>()) view->Reveal(*best->node);
}

void ControllerSelectPanel::PressFocused() {
    if (currentSelectedButton && currentSelectedButton->node->Active()) {
        currentSelectedButton->node->Send("ButtonClickDown");
    }
}
