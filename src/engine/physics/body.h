#pragma once

#include "engine/scene/component.h"

class b2Body;

enum class BodyType {
    Dynamic,    ///< Falls, and is stopped by solid colliders if it has one itself.
    Kinematic,  ///< Keeps its velocity whatever it meets.
    Static,     ///< Stands still; its velocity is cleared.
};

/// Moves its node after every fixed step. With only triggers, or no collider, it is just velocity and gravity.
/// The fields may be written at any time. Moving the node, or an ancestor, carries the body along. Disabling it clears
/// its velocities, so a pooled object comes back at rest.
class Body : public Component {
public:
    static constexpr float gravity = 9.81f;

    BodyType type = BodyType::Dynamic;
    float gravityScale = 1;
    Vec2 velocity;
    float angularVelocity = 0;  ///< Degrees per second.
    float drag = 0;
    float angularDrag = 0.05f;
    bool freezePosition = false;
    bool freezeRotation = false;

    void Freeze(bool frozen) { freezePosition = freezeRotation = frozen; }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { carried = true; }

private:
    friend class Solids;

    bool Travels() const { return type != BodyType::Static && !freezePosition; }
    bool Turns() const { return type != BodyType::Static && !freezeRotation; }
    void ClearForbiddenMotion();
    /// One step of a body that nothing can stop.
    void Coast();

    int slot = -1;
    bool carried = false;
    b2Body* solid = nullptr;
};
