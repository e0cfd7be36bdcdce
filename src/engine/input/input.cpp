/*
 * Answers questions about input from the one snapshot in the InputState service. Most functions
 * just read it; the InputButton versions combine several controls, and ResetAxes alone writes to
 * it.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/base/services.h"
#include "engine/input/input_state.h"

namespace {

// Looked up at each call, so no reference outlives the launch's service.
InputState::Snapshot& Now() { return Service<InputState>().now; }

/// Whether `test` holds for any of the controls that are bound to `button`.
bool AnyControl(InputButton button, auto test) {
    if (button == InputButton::Fire1 && test(MouseButton::Left)) return true;
    return test(Key::Return) || test(Key::KeypadEnter) || test(PadButton::A);
}

}  // namespace

namespace Input {

bool Down(Key key) { return Now().keys.Down(key); }
bool Held(Key key) { return Now().keys.Held(key); }
bool Up(Key key) { return Now().keys.Up(key); }

bool Down(MouseButton button) { return Now().mouse.Down(button); }
bool Held(MouseButton button) { return Now().mouse.Held(button); }
bool Up(MouseButton button) { return Now().mouse.Up(button); }

bool Down(PadButton button) { return Now().pad.Down(button); }
bool Held(PadButton button) { return Now().pad.Held(button); }

bool Down(InputButton button) {
    // Only this overload heeds the reset: Held, and Down for a key, mouse or pad button, still
    // answer as before.
    if (Now().axesReset) return false;
    if (button == InputButton::Fire1 && std::ranges::any_of(Pointers(), &Pointer::down)) return true;  // Any finger.
    // The control's type picks the overload for a mouse button, key or pad button, so this does
    // not call itself.
    return AnyControl(button, [](auto control) { return Down(control); });
}

bool Held(InputButton button) {
    return AnyControl(button, [](auto control) { return Held(control); });
}

float Axis(InputAxis axis) { return Now().axes[int(axis)]; }
float RawAxis(InputAxis axis) { return Now().rawAxes[int(axis)]; }

void ResetAxes() {
    Now().axes = Now().rawAxes = {};
    // Zeroing the axes does not silence buttons, hence the flag. Nothing here clears it.
    Now().axesReset = true;
}

glm::vec2 MousePosition() { return Now().mousePosition; }
float MouseWheel() { return Now().wheel; }
// A view into the snapshot, not a copy, so use it at once instead of keeping it.
std::span<const Pointer> Pointers() { return Now().pointers; }

}  // namespace Input
