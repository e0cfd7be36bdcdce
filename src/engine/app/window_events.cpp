#include <SDL.h>

#include <algorithm>

#include "engine/app/window.h"
#include "engine/input/input_state.h"

namespace {

constexpr long long noFinger = -1;

// In the order of MouseButton and of PadButton.
constexpr Uint8 mouseButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
constexpr Uint8 padButtons[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK,
    SDL_CONTROLLER_BUTTON_RIGHTSTICK,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};

template <class Button>
std::optional<Button> Translate(std::span<const Uint8> table, Uint8 code) {
    const auto found = std::ranges::find(table, code);
    if (found == table.end()) return std::nullopt;
    return Button(found - table.begin());
}

}  // namespace

bool Window::PumpEvents(InputState& input) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) return false;  // Also SIGINT and SIGTERM.
        Forward(event, input);
    }
    return true;
}

void Window::Forward(const SDL_Event& event, InputState& input) {
    auto toPixels = [&](glm::vec2 fraction) { return glm::vec2(fraction.x, 1 - fraction.y) * glm::vec2(PixelSize()); };
    auto moveMouse = [&](int x, int y) { input.MoveMouse(toPixels(glm::vec2(x, y) / glm::vec2(Size()))); };

    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!event.key.repeat) input.SetKey(Key(event.key.keysym.scancode), event.key.state == SDL_PRESSED);
            break;
        case SDL_MOUSEMOTION: moveMouse(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            moveMouse(event.button.x, event.button.y);
            if (auto button = Translate<MouseButton>(mouseButtons, event.button.button))
                input.SetMouseButton(*button, event.button.state == SDL_PRESSED);
            break;
        case SDL_MOUSEWHEEL: input.TurnWheel(float(event.wheel.y)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;  // A touch pad.
            const bool lifted = event.type == SDL_FINGERUP;
            input.SetTouch(TouchId(event.tfinger.fingerId, lifted), toPixels({event.tfinger.x, event.tfinger.y}),
                           !lifted);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            stick = {};
            input.ReleasePad();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto button = Translate<PadButton>(padButtons, event.cbutton.button))
                input.SetPadButton(*button, event.cbutton.state == SDL_PRESSED);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const float value = float(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = value;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = -value;
            input.MoveStick(stick);
            break;
        }
    }
}

int Window::TouchId(long long finger, bool lifted) {
    auto slot = std::ranges::find(fingers, finger);
    if (slot == fingers.end()) slot = std::ranges::find(fingers, noFinger);
    if (slot == fingers.end()) slot = fingers.insert(slot, finger);
    *slot = lifted ? noFinger : finger;
    return int(slot - fingers.begin());
}
