#pragma once

#include <bitset>
#include <deque>
#include <functional>
#include <vector>

#include "engine/input/input.h"

/// The service behind `Input`. The window or a script reports events at any time; `BeginFrame` applies them in order.
/// An event that would hide an earlier one of the same frame (the release of a quick tap, a move after a click) waits,
/// with all that follow it, for the next frame.
class InputState {
public:
    void SetKey(Key key, bool pressed);
    void SetMouseButton(MouseButton button, bool pressed);
    void MoveMouse(glm::vec2 position);
    void TurnWheel(float notches);
    void SetPadButton(PadButton button, bool pressed);
    /// Each component from -1 to 1, up positive, with no dead zone applied.
    void MoveStick(glm::vec2 position);
    /// Lets go of everything on the pad, as when it is unplugged.
    void ReleasePad();
    /// Puts a finger (`id` >= 0) down, moves it, or lifts it.
    void SetTouch(int id, glm::vec2 position, bool pressed);

    void BeginFrame(float seconds);

    template <size_t count>
    struct Switches {
        std::bitset<count> held, before;

        bool Held(auto which) const { return held[size_t(which)]; }
        bool Down(auto which) const { return Held(which) && !before[size_t(which)]; }
        bool Up(auto which) const { return !Held(which) && before[size_t(which)]; }
        /// Refuses, by returning false, to undo a change made in this frame.
        bool Set(auto which, bool pressed) {
            if (pressed ? Up(which) : Down(which)) return false;
            held[size_t(which)] = pressed;
            return true;
        }
    };

    static constexpr int keyCount = 256;

    /// What `Input` answers in the current frame.
    struct Snapshot {
        Switches<keyCount> keys;
        Switches<3> mouse;
        Switches<int(PadButton::Right) + 1> pad;
        glm::vec2 mousePosition{}, rawAxes{}, axes{};
        float wheel = 0;
        bool axesReset = false;
        std::vector<Pointer> pointers;
    } now;

private:
    bool ApplyTouch(int id, glm::vec2 position, bool pressed);
    void UpdateAxes(float seconds);

    std::deque<std::function<bool()>> events;  // Each returns false if it has to wait for the next frame.
    std::vector<Pointer> touches;
    int leadingTouch = Pointer::mouseId;  // The finger that stands in for the mouse.
    bool mouseInUse = false;
    glm::vec2 stick{}, easedKeys{};
};
