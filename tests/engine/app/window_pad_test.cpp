#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/window.h"
#include "engine/input/input_state.h"
#include "engine/render/gl/driver_leaks.h"

namespace {

/// A pad that the system reports as any other, plugged in and pulled out by the test.
class WindowPadTest : public testing::Test {
protected:
    void Pump() {
        SDL_JoystickUpdate();
        ASSERT_TRUE(window.PumpEvents(input));
        input.BeginFrame(1.f / 60);
    }

    DriverLeaksIgnored driverLeaks;
    int headless = setenv("SDL_VIDEODRIVER", "offscreen", true);
    // A window without a desktop never has the focus, and the pad's events would wait for it.
    bool background = SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Window window{"test", false};
    InputState input;
};

TEST_F(WindowPadTest, PullingThePadOutLetsGoOfItsButtonsAndStick) {
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
    Pump();  // The window opens the pad it is told of.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(pad, nullptr);

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    Pump();
    EXPECT_TRUE(input.now.pad.Held(PadButton::A));
    EXPECT_GT(input.now.rawAxes.x, 0.9f);

    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    Pump();
    Pump();
    EXPECT_FALSE(input.now.pad.Held(PadButton::A));
    EXPECT_EQ(input.now.rawAxes.x, 0);

    // A pad plugged in again works as the first did.
    const int again = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(again, 0) << SDL_GetError();
    const SDL_JoystickID secondId = SDL_JoystickGetDeviceInstanceID(again);
    Pump();
    SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(secondId), SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    Pump();
    EXPECT_TRUE(input.now.pad.Held(PadButton::B));
    SDL_JoystickDetachVirtual(again);
    Pump();
}

}  // namespace
