#pragma once

// Changes a value over time:  TweenMove(node, to, 0.5f).RealTime().Eased(Ease::OutBack).Then([this] { Land(); });
//
// A tween runs on game time and eases out unless told otherwise. It begins later in the same frame, from the value it
// finds then, and the newest tween on a property wins. It outlasts deactivation, and ends silently when its node is
// destroyed or returned to a pool. A target that is already gone makes no tween.

#include <functional>

#include "engine/anim/ease.h"
#include "engine/anim/property.h"

/// A handle, which may be dropped or kept past the tween's end.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(uint64_t id) : id(id) {}

    Tween RealTime() const { return On(Clock::Real); }
    Tween On(Clock clock) const;
    Tween Eased(Ease ease) const;
    Tween Delayed(float seconds) const;
    /// Plays that many times in all, each from the start.
    Tween Looped(int times = forever) const;
    /// Plays that many legs, every other one backwards.
    Tween BackAndForth(int legs = forever) const;
    /// Called at the end, but not if the tween is stopped or replaced.
    Tween Then(std::function<void()> call) const;

    bool Running() const;
    /// Leaves the value where it is; a shake puts it back.
    void Stop() const;

private:
    uint64_t id = 0;
};

Tween TweenProperty(NodeRef owner, const Property& property, Vec4 to, float seconds);

Tween TweenMove(NodeRef target, Vec3 to, float seconds);
Tween TweenMoveX(NodeRef target, float to, float seconds);
Tween TweenMoveY(NodeRef target, float to, float seconds);
Tween TweenLocalMove(NodeRef target, Vec3 to, float seconds);
Tween TweenLocalMoveX(NodeRef target, float to, float seconds);
Tween TweenLocalMoveY(NodeRef target, float to, float seconds);
Tween TweenScale(NodeRef target, Vec3 to, float seconds);
Tween TweenScale(NodeRef target, float to, float seconds);
/// To a local angle about z, counted from the present one in [-180, 180]: 720 makes two turns.
Tween TweenRotate(NodeRef target, float angle, float seconds);

/// These change the first Tintable on the node: a sprite, an image, a text, a line.
Tween TweenColor(NodeRef target, Color to, float seconds);
Tween TweenFade(NodeRef target, float alpha, float seconds);

/// A float field of a component:  TweenField(camera, &Camera::size, 13, 1);
template <class T, class Owner>
Tween TweenField(Ref<T> component, float Owner::*field, float to, float seconds) {
    if (!component) return {};
    return TweenProperty(component, {Property::Of::Field, Property::x, component, &(*component.*field)}, Vec4(to),
                         seconds);
}

/// Any number, handed to `set` each frame while the owner lives. It replaces no other tween: Stop the old one.
Tween TweenValue(NodeRef owner, float from, float to, float seconds, std::function<void(float)> set);

// Shakes swing `vibrato` times a second, up to `strength` away, and die down. Each swing turns back to within
// `randomness` degrees. They ride on top of whatever else moves the property, and leave no trace.

Tween ShakePosition(NodeRef target, float seconds, float strength, float vibrato = 10, float randomness = 90);
/// About z, in degrees.
Tween ShakeRotation(NodeRef target, float seconds, float strength, float vibrato = 10, float randomness = 90);
Tween ShakeScale(NodeRef target, float seconds, float strength, float vibrato = 10, float randomness = 90);
/// A shake of one swing out, by that much, and a smaller one back.
Tween PunchScale(NodeRef target, float amount, float seconds);
Tween PunchPosition(NodeRef target, Vec3 offset, float seconds);

/// Stops the tweens of the node and its components.
void StopTweens(NodeRef target);
