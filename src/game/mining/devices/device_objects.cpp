/*
 * Runs the things that devices place in the world, from their first step to their removal. OnStart
 * usually takes the values and sets a lifetime, and OnStep moves, aims or times the work. Digging
 * goes through TileSingle::Digged, and only for tiles that have just passed Stands. Visual parts
 * that must outlast their owner are detached from it first.
 */
#include "game/mining/devices/device_objects.h"

#include "engine/anim/tween.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/mining/devices/active_devices.h"
#include "game/mining/devices_data_manager.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/mining/robot/miner_robot.h"
#include "game/world/tiles/tile_single.h"
#include "game/world/tiles/tiles_manager.h"

COMPONENT(MiningRocket, Component, FIELDS(exploded, damage, moveDir, moveSpeed), OPERATIONS(Explosion));
COMPONENT(CircleAutoAbsorbBomb, Component, FIELDS(mineralSingles, absorbCircleRadius, absorbWavePrefab, timer));
COMPONENT(EnergySteelPipe, Component,
          FIELDS(tileLayer, pipeSpriteRenderer, rangeLine, lengthMax, power, boxCollider2D, pipeLineRanderer));
COMPONENT(ExplorationWave, Component, FIELDS(colliders, waveSpriteRendererPrefab, explorationRadius),
          OPERATIONS(Exploration));
COMPONENT(HorizontalMiningLaser, Component,
          FIELDS(lineRenderer, timer, reachedMaxLength, tileLayer, laserLengthMax, laserDir, flashEffect,
                 laserHitEffect));
COMPONENT(MiningBomb, Component,
          FIELDS(colliders, explosionRadius, tileSingles, explosionCircle, bombSelf, leadLine, timer),
          OPERATIONS(LoadData, Explosion));
COMPONENT(MiningElectronicTower, Component,
          FIELDS(miningDamage, miningRadius, towerLastTime, miningTimer, targetTileSingle, miningLine, miningRangeLine,
                 towerLastTimeSlider, lastTimer),
          OPERATIONS(GetTargetTileSingle, SetMiningRange));

namespace {

constexpr float rocketBlastRadius = 2;
/// A rocket that finds no rock, in a cave or below the world, gives up.
constexpr float rocketFlightMax = 20;
constexpr float laserInterval = 0.25f;
constexpr float laserDamage = 0.25f;
constexpr float towerInterval = 0.15f;

// Overlap results may include tiles that no longer stand, so these are dropped before a caller
// digs or picks a target.
std::vector<Ref<TileSingle>> TilesWithin(Vec2 centre, float radius) {
    auto tiles = OverlapCircle<TileSingle>(centre, radius);
    std::erase_if(tiles, [](Ref<TileSingle> tile) { return !Stands(tile); });
    return tiles;
}

/// A copy of a hidden child, shown beside it.
Ref<Node> ShowCopy(Ref<Node> model) {
    const Ref<Node> copy = Clone(model, model->Parent());
    copy->SetActive(true);
    return copy;
}

}  // namespace

void MiningRocket::OnStart() { node->DestroyAfter(rocketFlightMax); }

void MiningRocket::OnStep() {
    if (exploded) return;
    node->Move(moveDir * Time::step * moveSpeed);
    // Adds a nudge of length 0.1 in a random direction and normalizes again, so one step turns a
    // unit heading by less than 6 degrees.
    const float a = Random::Value(), b = Random::Value();
    moveDir = Normalized(moveDir + 0.1f * Normalized(Vec3(a - 0.5f, b - 0.5f, 0)));
    // The node's up side points back along the flight.
    node->SetUp(-moveDir);
}

void MiningRocket::OnTriggerEnter(Collider& other) {
    // The blast is due once, however many tiles the rocket touches. Setting exploded also stops
    // OnStep, so the rocket stays where it struck for the 0.15 s until Explosion.
    if (exploded || !other.Get<TileSingle>()) return;
    exploded = true;
    After(0.15f, &MiningRocket::Explosion);
    Spawn("Effects/miningRocketExplosionEffect", Position())->DestroyAfter(3);
}

void MiningRocket::Explosion() {
    for (Ref<TileSingle> tile : TilesWithin(Position(), rocketBlastRadius)) tile->Digged(damage);
    if (const auto trail = GetInChildren<ParticleSystem>()) {
        // Freed from the rocket before that is destroyed, so that particles already in the air get
        // another second to die out.
        trail->node->SetParent(nullptr);
        trail->Stop();
        trail->node->DestroyAfter(1);
    }
    node->Destroy();
}

void CircleAutoAbsorbBomb::OnStart() {
    if (const auto device = CircleAutoAbsorbDevice::instance) absorbCircleRadius = device->absorbRadius;
    // The nuggets are gathered only once; those that come into the circle later are not pulled.
    ForEachOverlap(Shape::Circle(Position(), absorbCircleRadius), {}, [&](Collider& collider) {
        if (const auto nugget = MineralSingle::Of(collider)) mineralSingles.push_back(nugget);
    });
    node->DestroyAfter(5);
    // Starting at 1 lets the first step pass the test in OnStep, so a ring shows at once instead
    // of after a second.
    timer = 1;
}

void CircleAutoAbsorbBomb::OnStep() {
    for (Ref<MineralSingle> nugget : mineralSingles) {
        // Delivered ones have gone back to their pool, and may be out again elsewhere.
        if (!nugget || !nugget->node->Active() || nugget->thisMineralState != MineralSingle::MineralState::Idle)
            continue;
        const Vec3 way = Position() - nugget->Position();
        // The speed is 150 times the step: 3 units a second at a step of 0.02 s. Within 0.2 units
        // of the centre the velocity is left alone, which also avoids normalizing a vector near
        // zero.
        if (Length(way) > 0.2f) nugget->rigibody->velocity = Vec2(Normalized(way) * (Time::step * 150));
    }
    if ((timer += Time::step) <= 1) return;
    timer = 0;
    const Ref<Node> ring = ShowCopy(absorbWavePrefab);
    // Starts at the diameter and shrinks to nothing. A ring lasts 2.2 s and a new one comes about
    // every second, so up to three show together.
    ring->SetLocalScale(2 * absorbCircleRadius);
    TweenScale(ring, 0, 2.2f);
    TweenFade(ring, 0, 2.2f);
    ring->DestroyAfter(2.2f);
}

void EnergySteelPipe::OnStart() {
    const Vec3 at = Position();
    // Moves the pipe to the centre of its cell. floor also suits negative positions: 3.7 becomes
    // 3.5 and -1.2 becomes -1.5.
    SetPosition({std::floor(at.x) + 0.5f, std::floor(at.y) + 0.5f, 0});
    node->Snap();
    rangeLine->points.assign(5, Vec3());
}

// Measures again each step, so the pipe grows as the rock below is dug, up to lengthMax. With rock
// 4 units down, the sprite is 4 high and centred at -2, while the box is 2 by 6 and reaches from 1
// above the pipe's origin to 5 below.
void EnergySteelPipe::OnStep() {
    const RayHit ground = Raycast(Position(), -Axis::up, lengthMax, tileLayer);
    const float a = ground ? Position().y - ground.point.y : lengthMax;
    pipeSpriteRenderer->node->SetLocalPosition({0, -a / 2, 0});
    pipeSpriteRenderer->node->SetLocalScale({0.2f, a, 1});
    pipeLineRanderer->points = {Vec3(), {0, -a, 0}};
    // The same rectangle as the box; the fifth point repeats the first to close the outline.
    rangeLine->points = {{-1, 1, 0}, {1, 1, 0}, {1, -1 - a, 0}, {-1, -1 - a, 0}, {-1, 1, 0}};
    boxCollider2D->SetOffset({0, -a / 2});
    boxCollider2D->SetSize({2, a + 2});
}

void EnergySteelPipe::OnTriggerEnter(Collider& other) {
    if (const auto robot = other.Get<MinerRobot>()) robot->MinerRobotGetEnergySteelPipeBuff();
}

void EnergySteelPipe::OnTriggerExit(Collider& other) {
    if (const auto robot = other.Get<MinerRobot>()) robot->MinerRobotLoseEnergySteelPipeBuff();
}

void ExplorationWave::OnStart() {
    if (const auto device = ExplorationWaveDevice::instance) explorationRadius = device->explorationRadius;
    // Needs the radius read above. The first sweep is immediate, and the repeats end when the node
    // goes after 3 s.
    Exploration();
    Every(0.2f, 0.1f, &ExplorationWave::Exploration);
    const Ref<Node> ring = ShowCopy(waveSpriteRendererPrefab);
    ring->SetLocalScale(0);
    TweenScale(ring, 2.5f * explorationRadius, 0.2f);
    TweenFade(ring, 0, 0.5f);
    node->DestroyAfter(3);
}

void ExplorationWave::Exploration() {
    colliders = OverlapCircle(Position(), explorationRadius);
    for (const Ref<Collider>& collider : colliders) {
        const auto tile = collider ? collider->Get<TileSingle>() : nullptr;
        if (Stands(tile)) TilesManager::instance->ExplorationTile(tile);
    }
}

void HorizontalMiningLaser::OnStart() {
    node->DestroyAfter(10);
    // A full timer makes the first cut come on the first step.
    timer = laserInterval;
    // The cross product turns the effect's up side at right angles to the beam.
    flashEffect->SetUp(Vec2(glm::cross(Axis::forward, laserDir)));
}

void HorizontalMiningLaser::OnStep() {
    // Between cuts the beam stays as last drawn. Four cuts a second at 0.25 each come to about 1
    // damage a second.
    if ((timer += Time::step) <= laserInterval) return;
    timer = 0;
    Vec3 end = laserLengthMax * laserDir;
    const RayHit hit = Raycast(Position(), laserDir, laserLengthMax, tileLayer);
    const auto tile = hit.Get<TileSingle>();
    // True when the ray meets no standing tile; the beam is then drawn at full length and the hit
    // effect hidden.
    reachedMaxLength = !Stands(tile);
    if (!reachedMaxLength) {
        tile->Digged(laserDamage);
        // The line's points are relative to the laser, so the world hit point has the position
        // taken off.
        end = Vec3(hit.point, 0) - Position();
    }
    lineRenderer->points = {Vec3(), end};
    laserHitEffect->SetLocalPosition(end);
    laserHitEffect->SetActive(!reachedMaxLength);
}

void MiningBomb::OnStart() { Run(Detonate()); }

void MiningBomb::LoadData() { explosionRadius = DevicesDataManager::instance->miningBombSpawnerRadiusValue; }

// The order matters: the radius is loaded before the fuse, and the blasts begin only after it.
// From then on the node has 1 s left, in which Explosion repeats every 0.1 s.
Routine MiningBomb::Detonate() {
    LoadData();
    bombSelf->DestroyAfter(1);
    co_await Seconds(1);
    Every(0.1f, 0.1f, &MiningBomb::Explosion);
    node->DestroyAfter(1);
    explosionCircle->SetLocalScale(0);
    TweenScale(explosionCircle, explosionRadius, 0.1f);
    // Detached so that the circle fades over its own second and does not depend on the bomb's
    // node.
    explosionCircle->SetParent(nullptr);
    TweenFade(explosionCircle, 0, 1);
    explosionCircle->DestroyAfter(1);
    Spawn("Effects/miningBombExplosionEffect", Position())->SetLocalScale(explosionRadius);
}

void MiningBomb::OnStep() {
    if (timer >= 1) return;
    timer += Time::step;
    // The lead shortens from 0.5 to 0 as the fuse burns: at 0.4 s it is 0.3 long. The max keeps
    // the last step from drawing it below 0.
    leadLine->points = {Vec3(), {0, std::max(1 - timer, 0.f) * 0.5f, 0}};
}

void MiningBomb::Explosion() {
    // Searched afresh for each blast, so tiles broken by an earlier one are left out.
    tileSingles = TilesWithin(Position(), explosionRadius);
    for (Ref<TileSingle> tile : tileSingles) tile->Digged(100);
}

void MiningElectronicTower::OnStart() {
    // Must come first: the target search and the range ring use miningRadius, and lastTimer is
    // filled from towerLastTime.
    LoadData();
    GetTargetTileSingle();
    SetMiningRange();
    lastTimer = towerLastTime;
}

void MiningElectronicTower::LoadData() {
    const DevicesDataManager& table = *DevicesDataManager::instance;
    towerLastTime = table.miningElectronicTowerLastTimeValue;
    miningDamage = table.miningElectronicTowerMiningDamageValue;
    miningRadius = table.miningElectronicTowerRadiusValue;
}

void MiningElectronicTower::GetTargetTileSingle() {
    // The tower stays with its tile until that is gone, even if another is nearer.
    if (Stands(targetTileSingle)) return;
    Ref<TileSingle> nearest;
    float best = 0;
    for (Ref<TileSingle> tile : TilesWithin(Position(), miningRadius)) {
        if (tile->Is(TileSingle::TileTypeEnum::Stone) || tile->Is(TileSingle::TileTypeEnum::Air)) continue;
        const float distance = Distance(tile->Position(), Position());
        if (!nearest || distance < best) nearest = tile, best = distance;
    }
    // With nothing in reach the old target is kept; it no longer stands, so OnStep searches again
    // next step.
    if (!nearest) return;
    targetTileSingle = nearest;
    miningLine->points = {Vec3(), nearest->Position() - Position()};
}

void MiningElectronicTower::SetMiningRange() {
    constexpr int points = 30;
    miningRangeLine->points.resize(points);
    // Dividing by 29 rather than 30 puts the last point at 360 degrees, on top of the first, which
    // closes the ring.
    for (int i = 0; i < points; ++i) miningRangeLine->points[i] = miningRadius * DirectionOf(360.f * i / (points - 1));
}

void MiningElectronicTower::OnStep() {
    if (Stands(targetTileSingle)) {
        if ((miningTimer += Time::step) > towerInterval) {
            miningTimer = 0;
            // Read before the dig, which may remove the tile, so that the effect still has its
            // place.
            const Vec3 at = targetTileSingle->Position();
            targetTileSingle->Digged(miningDamage);
            Spawn("Effects/miningElectronicTowerDigEffect", at)->DestroyAfter(1);
        }
    } else {
        // The beam goes out with its tile.
        miningLine->points = {Vec3(), Vec3()};
        GetTargetTileSingle();
    }
    lastTimer -= Time::step;
    // Shows the share of time left: 6 s of 10 gives 0.6. The max keeps the final step from turning
    // the bar negative.
    towerLastTimeSlider->SetLocalScale({std::max(lastTimer / towerLastTime, 0.f), 1, 1});
    if (lastTimer <= 0) node->Destroy();
}
