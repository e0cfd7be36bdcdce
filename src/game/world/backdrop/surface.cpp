#include "game/world/backdrop/surface.h"

#include "engine/scene/scene.h"

COMPONENT(GroundCollider, Component);
COMPONENT(WorldDataManager, Component, FIELDS(windForce));

void GroundCollider::OnStep() {
    // TODO(digging): move to (the truck's x, 0, 0).
}

void WorldDataManager::OnCreate() {
    instance = this;
    windForce = Random::Real(-2, 2);
}
