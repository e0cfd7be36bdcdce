/*
 * Keeps the ground collider at the truck's x on every step, and draws the run's wind once.
 */
#include "game/world/backdrop/surface.h"

#include "engine/scene/scene.h"
#include "game/truck/miner_truck.h"

COMPONENT(GroundCollider, Component);
COMPONENT(WorldDataManager, Component, FIELDS(windForce));

void GroundCollider::OnStep() { SetPosition({MinerTruck::Where().x, 0, 0}); }

void WorldDataManager::OnCreate() {
    instance = this;
    windForce = Random::Real(-2, 2);
}
