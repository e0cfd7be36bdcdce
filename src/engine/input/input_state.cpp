/*
 * Queues what is reported about keys, mouse, pad and touch as closures, and applies them when a
 * frame begins to build the snapshot in `now`. Stick positions skip the queue and are stored at
 * once. BeginFrame first copies the held state to the previous one, then runs events until one
 * refuses, then eases the axes and lists the pointers. One finger at a time also drives the left
 * mouse button and the mouse position.
 */
#include "engine/input/input_state.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float stickDeadZone = 0.25f;
constexpr float keyEasePerSecond = 10;

/// Each axis has its own dead zone, so that a stick pushed roughly sideways gives no vertical input at all.
float OutsideDeadZone(float value) {
    // Rescales what lies beyond the dead zone to the full range, so that there is no jump at its
    // edge: 0.625 gives (0.625 - 0.25) / 0.75 = 0.5, and -1 stays -1.
    return std::copysign(std::clamp((std::abs(value) - stickDeadZone) / (1 - stickDeadZone), 0.f, 1.f), value);
}

}  // namespace

void InputState::SetKey(Key key, bool pressed) {
    // The bitset's operator[] checks no range, so a code past its end has to be dropped here.
    if (int(key) >= keyCount) return;
    events.push_back([=, this] { return now.keys.Set(key, pressed); });
}

void InputState::SetMouseButton(MouseButton button, bool pressed) {
    events.push_back([=, this] {
        mouseInUse = true;
        return now.mouse.Set(button, pressed);
    });
}

void InputState::MoveMouse(glm::vec2 position) {
    events.push_back([=, this] {
        // A button has changed in this frame, and moving now would shift the click away from where
        // it happened.
        if (now.mouse.held != now.mouse.before) return false;
        now.mousePosition = position;
        mouseInUse = true;
        return true;
    });
}

void InputState::TurnWheel(float notches) {
    events.push_back([=, this] {
        now.wheel += notches;
        return true;
    });
}

void InputState::SetPadButton(PadButton button, bool pressed) {
    events.push_back([=, this] { return now.pad.Set(button, pressed); });
}

void InputState::MoveStick(glm::vec2 position) { stick = {OutsideDeadZone(position.x), OutsideDeadZone(position.y)}; }

void InputState::ReleasePad() {
    stick = {};
    // The releases are queued, so a press still waiting there is seen first.
    for (size_t button = 0; button < now.pad.held.size(); ++button) SetPadButton(PadButton(button), false);
}

void InputState::SetTouch(int id, glm::vec2 position, bool pressed) {
    events.push_back([=, this] { return ApplyTouch(id, position, pressed); });
}

bool InputState::ApplyTouch(int id, glm::vec2 position, bool pressed) {
    auto touch = std::ranges::find(touches, id, &Pointer::id);
    if (touch == touches.end()) {
        if (!pressed) return true;
        if (leadingTouch == Pointer::mouseId) {
            // Tried before the finger is added, so that a refusal leaves nothing half done and the
            // event can run again next frame.
            if (!now.mouse.Set(MouseButton::Left, true)) return false;
            leadingTouch = id;
        }
        touch = touches.insert(touch, {.id = id, .down = true});
    } else if (touch->down || touch->up) {
        return false;
    }
    touch->position = position;
    touch->held = pressed;
    touch->up = !pressed;
    mouseInUse = false;
    if (id == leadingTouch) {
        now.mousePosition = position;
        now.mouse.Set(MouseButton::Left, pressed);
        // Fingers already down do not take over; the next one to land does.
        if (!pressed) leadingTouch = Pointer::mouseId;
    }
    return true;
}

void InputState::BeginFrame(float seconds) {
    now.keys.before = now.keys.held;
    now.mouse.before = now.mouse.held;
    now.pad.before = now.pad.held;
    now.wheel = 0;
    now.axesReset = false;
    std::erase_if(touches, [](const Pointer& touch) { return touch.up; });
    for (Pointer& touch : touches) touch.down = false;

    while (!events.empty() && events.front()()) events.pop_front();

    UpdateAxes(seconds);
    now.pointers = touches;
    if (mouseInUse && touches.empty()) {
        constexpr auto left = MouseButton::Left;
        now.pointers.push_back(
            {Pointer::mouseId, now.mousePosition, now.mouse.Down(left), now.mouse.Held(left), now.mouse.Up(left)});
    }
}

void InputState::UpdateAxes(float seconds) {
    auto held = [&](Key letter, Key arrow, PadButton button) {
        return float(now.keys.Held(letter) || now.keys.Held(arrow) || now.pad.Held(button));
    };
    const glm::vec2 keys{held(Key::D, Key::Right, PadButton::Right) - held(Key::A, Key::Left, PadButton::Left),
                         held(Key::W, Key::Up, PadButton::Up) - held(Key::S, Key::Down, PadButton::Down)};
    // At 0.02 seconds a frame this is 0.2, so a held key takes about five frames to reach 1.
    const float ease = keyEasePerSecond * seconds;
    for (int i = 0; i < 2; ++i) {
        if (easedKeys[i] * keys[i] < 0 || (now.axes[i] == 0 && keys[i] == 0)) easedKeys[i] = 0;  // Reversed or reset.
        easedKeys[i] += std::clamp(keys[i] - easedKeys[i], -ease, ease);
        now.rawAxes[i] = stick[i] != 0 ? stick[i] : keys[i];
        now.axes[i] = stick[i] != 0 ? stick[i] : easedKeys[i];
    }
}
