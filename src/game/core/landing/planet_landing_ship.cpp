/*
 * Flies the ship down at the start of a run and then lets the game take over. OnStep moves and
 * brakes the ship while OnFrame listens for a skip, and both end in LandingCompleted, where a flag
 * lets only the first call through. That call informs the game manager, shows the truck's range
 * and spawns a fire at the truck, which burns nearby tiles until its node is destroyed.
 */
#include "game/core/landing/planet_landing_ship.h"

#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/truck/body/shields.h"
#include "game/truck/miner_truck.h"
#include "game/ui_round/tutorial/tips_data_manager.h"
#include "game/world/tiles/tile_single.h"

COMPONENT(PlanetLandingShip, Component, FIELDS(landingCompleted, landingShipTargetPos, landingSpeed, speedDown),
          OPERATIONS(LandingCompleted));
COMPONENT(BurnGroundBullet, Component);

void PlanetLandingShip::OnStart() {
    if (auto tips = TipsDataManager::instance) tips->ShowSkipLandTip();
}

void PlanetLandingShip::OnFrame() {
    // A click in the pause window is not meant for the ship.
    if (GameManager::instance->gamePausing) return;
    if (Input::Down(Key::Space) || Input::Down(InputButton::Fire1)) LandingCompleted();
}

// Does not stop at landingCompleted, so near the target it calls LandingCompleted step after step;
// the flag in there makes the repeats harmless.
void PlanetLandingShip::OnStep() {
    constexpr float braking = 0.35f, approachDistance = 10;
    const Vec3 target = landingShipTargetPos->Position();
    node->Move(Normalized(target - Position()) * (Time::Delta() * landingSpeed));
    if (speedDown && landingSpeed > 1) landingSpeed -= Time::Delta() * braking;

    const float distance = Distance(target, Position());
    // Once set, the flag stays set, and the braking starts with the next step.
    if (distance < approachDistance) speedDown = true;
    if (distance < 1) LandingCompleted();
}

void PlanetLandingShip::LandingCompleted() {
    // The flag is set before the calls below, so even a call made from within them would return at
    // once.
    if (std::exchange(landingCompleted, true)) return;
    GameManager::instance->LandingCompleted();
    TruckRangeManager::instance->ShowRange();
    Spawn("Prefab/burnGroundBullet", MinerTruck::Where());
}

void BurnGroundBullet::OnStart() {
    Every(0.2f, 0.1f, &BurnGroundBullet::BurnArroundingTiles);
    node->DestroyAfter(3);
}

void BurnGroundBullet::BurnArroundingTiles() {
    // Read afresh for each burn, so an upgrade counts at once. The radius is 4 at level 0 and
    // grows by 2 a level, giving 10 at level 3.
    const float radius = DataManager::instance->miningBurnGroundRadiusValue;
    for (Ref<TileSingle> tile : OverlapCircle<TileSingle>(Position(), radius)) tile->BurnedByShip();
}
