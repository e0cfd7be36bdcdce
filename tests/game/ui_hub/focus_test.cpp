/*
 * Drives the focus over a small grid of buttons by key, pad and pointer while the game is paused.
 * The fixture makes each button's click add its node name to one string and then gives the grid to
 * the shared select panel. The tests send input, let time pass, and compare the focused name and
 * that string.
 */
#include "engine/input/input_state.h"
#include "engine/ui/button.h"
#include "game/core/flow/game_manager.h"
#include "game/ui_hub/focus/controller_interactive_button.h"
#include "game/ui_hub/focus/controller_select_panel.h"
#include "support/game_test.h"

namespace {

struct FocusTest : GameTest {
    Ref<Node> panel;
    Ref<ControllerSelectPanel> focus;
    std::string pressed;

    void SetUp() override {
        Start("Bare");
        panel = Spawn("Fixtures/buttonGrid");
        for (const auto& button : panel->GetAllInChildren<Button>()) {
            // The space after each name keeps presses apart, so "left middle " means two presses
            // in that order.
            button->clicked = [this, button] { pressed += button->node->name + " "; };
        }
        focus = ControllerSelectPanel::instance;
        GameManager::instance->GamePause();
        HandOver();
    }
    void HandOver() {
        focus->GetNewButtonList(panel);
        Wait(0.3f);
    }
    std::string Focused() const { return focus->currentSelectedButton ? focus->currentSelectedButton->node->name : ""; }
    void PointAt(Vec2 point) {
        Service<InputState>().MoveMouse(point);
        Frames();
    }
};

TEST_F(FocusTest, KeysAndPadWalkThePausedPanelAndPressItsButtons) {
    EXPECT_EQ(Focused(), "middle");
    const std::pair<Key, std::string> walk[] = {
        {Key::Up, "middle"},     {Key::Right, "right"}, {Key::Right, "right"},
        {Key::Down, "lowRight"}, {Key::Up, "middle"},  // Of two that are equally near, the earlier wins.
        {Key::Left, "left"}};
    for (const auto& [key, expected] : walk) {
        Press(key, 0.15f);
        EXPECT_EQ(Focused(), expected);
    }
    Press(Key::Return);
    Press(PadButton::Right, 0.15f);
    Press(PadButton::A);
    EXPECT_EQ(pressed, "left middle ");
}

TEST_F(FocusTest, AHeldDirectionWaitsAndThenRepeats) {
    // Focus starts at the right end, which leaves room for two steps to the left.
    focus->currentSelectedButton = panel->Find("right")->Get<ControllerInteractiveButton>();
    Press(Key::Left, 0.07f);
    EXPECT_EQ(Focused(), "right");
    Service<InputState>().SetKey(Key::Left, true);
    // The first step falls within 0.28 s of holding and the second within the next 0.1 s, so the
    // repeat is quicker than the initial wait.
    Wait(0.28f);
    EXPECT_EQ(Focused(), "middle");
    Wait(0.1f);
    EXPECT_EQ(Focused(), "left");
}

TEST_F(FocusTest, ThePointerSharesTheFocusUntilTheButtonsAreTakenBack) {
    const Vec2 left = panel->Find("left")->Position();
    PointAt(left);
    // With the pointer resting on a button, a fresh hand-over keeps that button instead of going
    // back to "middle".
    HandOver();
    EXPECT_EQ(Focused(), "left");
    PointAt({0, 0});
    EXPECT_EQ(Focused(), "");

    focus->ClearButtons();
    PointAt(left);
    Press(Key::Return);
    EXPECT_EQ(Focused(), "");
    EXPECT_EQ(pressed, "");
}

TEST_F(FocusTest, HiddenAndDestroyedButtonsAreNotPressed) {
    panel->SetActive(false);
    Press(Key::Return);
    // The list is gathered from the hidden panel, whose nodes are then destroyed before the keys
    // arrive.
    focus->GetNewButtonList(panel);
    panel->Destroy();
    Press(Key::Right, 0.5f);
    Press(Key::Return);
    EXPECT_EQ(pressed, "");
}

}  // namespace
