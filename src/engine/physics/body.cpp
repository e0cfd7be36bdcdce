/*
 * Registers bodies with the physics service and integrates the motion of those that nothing can
 * stop.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics.h"

COMPONENT(Body, Component,
          FIELDS(type, gravityScale, velocity, angularVelocity, drag, angularDrag, freezePosition, freezeRotation),
          ORDER(-910));

void Body::OnEnable() { Service<Physics>().solids.Add(*this); }

void Body::OnDisable() {
    Service<Physics>().solids.Remove(*this);
    velocity = {};
    angularVelocity = 0;
}

void Body::ClearForbiddenMotion() {
    if (!Travels()) velocity = {};
    if (!Turns()) angularVelocity = 0;
}

void Body::Coast() {
    if (type == BodyType::Dynamic) {
        velocity.y -= gravity * gravityScale * Time::step;
        // Dividing lets a positive drag slow the body but not reverse it: at a step of 0.02, a
        // drag of 50 halves the velocity.
        velocity /= 1 + drag * Time::step;
        angularVelocity /= 1 + angularDrag * Time::step;
    }
    // Comes after gravity, so a frozen body gathers no falling speed.
    ClearForbiddenMotion();
    if (velocity != Vec2(0)) node->Move(Vec3(velocity * Time::step, 0));
    if (angularVelocity != 0) node->Rotate(angularVelocity * Time::step);
}
