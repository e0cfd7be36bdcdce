#pragma once

#include <glm/vec2.hpp>
#include <span>

#include "engine/input/controls.h"

/// The mouse or one finger. Positions are screen pixels from the bottom left corner.
struct Pointer {
    static constexpr int mouseId = -1;

    int id = mouseId;  ///< Stays the same from a finger's `down` to its `up`, after which the finger is gone.
    glm::vec2 position{};
    bool down = false;  ///< The left button or the finger went down in this frame.
    bool held = false;
    bool up = false;  ///< Never in the same frame as `down`.

    bool IsTouch() const { return id != mouseId; }
};

/// What the player is doing in this frame. `Down` and `Up` are true for exactly one frame, so read them in `OnFrame`,
/// not in `OnStep`. Even the shortest press is `Held` for one frame. All controllers act as one.
namespace Input {

bool Down(Key key);
bool Held(Key key);
bool Up(Key key);

/// The first finger on a touch screen also acts as the left button and moves the mouse position.
bool Down(MouseButton button);
bool Held(MouseButton button);
bool Up(MouseButton button);

bool Down(PadButton button);
bool Held(PadButton button);

bool Down(InputButton button);
bool Held(InputButton button);

/// From -1 to 1; keys ease in and out over a few frames.
float Axis(InputAxis axis);
/// From -1 to 1, without easing.
float RawAxis(InputAxis axis);
/// Both axes read 0 and no `InputButton` goes down for the rest of this frame.
void ResetAxes();

/// Screen pixels from the bottom left corner.
glm::vec2 MousePosition();
/// Notches turned in this frame; away from the player is positive.
float MouseWheel();
/// Every finger, and the mouse if it has been used since the last touch.
std::span<const Pointer> Pointers();

}  // namespace Input
