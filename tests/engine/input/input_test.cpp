/*
 * Feeds raw key, mouse, touch and pad events into InputState and reads the outcome through the
 * static Input queries. Events take effect at the next Frame, not when they are set, so each test
 * sets some, calls Frame and then looks.
 */
#include <gtest/gtest.h>

#include "engine/base/services.h"
#include "engine/input/input_state.h"

namespace {

class InputTest : public testing::Test {
protected:
    void Frame() { input.BeginFrame(1.f / 60); }

    // Must stay declared before input, whose initializer looks the service up while this scope is
    // open.
    ServiceScope services;
    InputState& input = Service<InputState>();
};

TEST_F(InputTest, TapsQuickerThanAFrameAreEachSeenOnce) {
    // Four changes arrive before the first frame. One is let out per frame, which spells DUDU, and
    // the fifth frame has nothing left to report.
    for (bool pressed : {true, false, true, false}) input.SetKey(Key::Space, pressed);
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        Frame();
        seen += Input::Down(Key::Space) ? 'D' : Input::Up(Key::Space) ? 'U' : '.';
        EXPECT_EQ(Input::Held(Key::Space), Input::Down(Key::Space));
    }
    EXPECT_EQ(seen, "DUDU.");
}

TEST_F(InputTest, AClickIsSeenWhereItHappened) {
    input.MoveMouse({10, 20});
    input.SetMouseButton(MouseButton::Left, true);
    // A move that follows the press waits a frame, so the click is reported at (10, 20) and the
    // mouse reaches (500, 500) one frame later.
    input.MoveMouse({500, 500});
    Frame();
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_TRUE(Input::Pointers()[0].down);
    EXPECT_EQ(Input::Pointers()[0].position, glm::vec2(10, 20));
    EXPECT_TRUE(Input::Down(InputButton::Fire1));
    EXPECT_FALSE(Input::Down(InputButton::Submit));

    Frame();
    EXPECT_EQ(Input::MousePosition(), glm::vec2(500, 500));
    EXPECT_FALSE(Input::Down(InputButton::Fire1));
}

TEST_F(InputTest, FingersAreKeptApartAndTheFirstActsAsTheMouse) {
    input.SetTouch(0, {1, 1}, true);
    input.SetTouch(1, {2, 2}, true);
    Frame();
    EXPECT_EQ(Input::Pointers().size(), 2u);
    EXPECT_EQ(Input::MousePosition(), glm::vec2(1, 1));
    EXPECT_TRUE(Input::Down(MouseButton::Left));

    // A lifted finger stays in the list for one frame with up set and then drops out. The other
    // keeps its id of 1 although it is now at index 0.
    input.SetTouch(0, {1, 1}, false);
    Frame();
    EXPECT_TRUE(Input::Pointers()[0].up);
    EXPECT_TRUE(Input::Pointers()[1].held);
    EXPECT_TRUE(Input::Up(MouseButton::Left));

    Frame();
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_EQ(Input::Pointers()[0].id, 1);
}

TEST_F(InputTest, ATapCountsWhileAnotherFingerSteers) {
    input.SetTouch(0, {1, 1}, true);
    Frame();
    input.SetTouch(1, {2, 2}, true);
    Frame();
    EXPECT_TRUE(Input::Down(InputButton::Fire1));
}

TEST_F(InputTest, KeysEaseInAndReverseAtOnce) {
    input.SetKey(Key::D, true);
    Frame();
    EXPECT_EQ(Input::RawAxis(InputAxis::Horizontal), 1);
    EXPECT_GT(Input::Axis(InputAxis::Horizontal), 0);
    EXPECT_LT(Input::Axis(InputAxis::Horizontal), 1);
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_EQ(Input::Axis(InputAxis::Horizontal), 1);

    // The axis stands at 1 here. A single frame has to take it below zero, so a reversal does not
    // ease back through the positive range.
    input.SetKey(Key::D, false);
    input.SetKey(Key::Left, true);
    Frame();
    EXPECT_LT(Input::Axis(InputAxis::Horizontal), 0);
}

TEST_F(InputTest, AResetSwallowsThisFramesPress) {
    input.SetKey(Key::Return, true);
    input.SetKey(Key::W, true);
    Frame();
    // The reset hides the press and the axis for the current frame alone. W is still down, so its
    // axis is back at 1 on the next.
    Input::ResetAxes();
    EXPECT_FALSE(Input::Down(InputButton::Submit));
    EXPECT_EQ(Input::RawAxis(InputAxis::Vertical), 0);
    Frame();
    EXPECT_EQ(Input::RawAxis(InputAxis::Vertical), 1);
}

TEST_F(InputTest, TheStickHasADeadZoneAndAnUnpluggedPadLetsGo) {
    input.MoveStick({1, -0.2f});
    input.SetPadButton(PadButton::A, true);
    Frame();
    EXPECT_EQ(Input::Axis(InputAxis::Horizontal), 1);
    EXPECT_EQ(Input::Axis(InputAxis::Vertical), 0);

    input.ReleasePad();
    Frame();
    EXPECT_EQ(Input::Axis(InputAxis::Horizontal), 0);
    EXPECT_FALSE(Input::Held(PadButton::A));
}

}  // namespace
