#pragma once

#include <optional>

#include "engine/scene/component.h"

/// A floating stick: it appears wherever a finger lands in the node's rectangle, and follows that finger alone.
/// The node needs an Image, usually a clear one, to catch it.
class Joystick : public Component {
public:
    Ref<Node> base;          ///< A child; shown while the stick is held.
    Ref<Node> knob;          ///< A child of the base.
    float range = 130;       ///< The knob's travel.
    float deadZone = 0.15f;  ///< The share of the travel that reads as zero.

    /// No longer than 1.
    Vec2 Direction() const { return direction; }
    float Horizontal() const { return direction.x; }
    float Vertical() const { return direction.y; }

    void OnEnable() override { Release(); }
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void Release();

    std::optional<int> finger;
    Vec2 direction;
};
