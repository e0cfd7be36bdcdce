/*
 * Keeps a ring of striking points turning around the robot, whether or not it is digging. LoadData
 * reads the tuning and rebuilds the points, and OnStep turns the two roots that carry them. A
 * point that touches a tile reports it to PointHitTileSingle, which rolls the crit, deals the
 * damage and may start the type B boost that OnStep then reads.
 */
#include "game/mining/tools/mining_tool_particle.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "game/mining/mining_tool_data_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/world/tiles/tile_single.h"

COMPONENT(MiningToolParticle, MiningToolBase,
          FIELDS(particleMiningSpeed, particleMiningDamage, particleMiningCount, particlePointPrefab, pointList,
                 pointsRoot, pointsOutCircleRoot, miningCircleLine, diggerTimer, particleTypeBSpeedUp));
COMPONENT(MiningParticlePoint, Component, FIELDS(miningToolParticle, damageMultiplier));

namespace {
constexpr float ringRadius = 1.15f;
constexpr float degreesPerSpeed = 65;
}  // namespace

void MiningToolParticle::OnStart() {
    constexpr int segments = 19;
    // The loop includes the last index, so 19 segments get 20 points and the final one, at 360
    // degrees, closes the circle on the first.
    for (int i = 0; i <= segments; ++i) miningCircleLine->SetPoint(i, ringRadius * DirectionOf(i * 360.f / segments));
}

void MiningToolParticle::LoadData() {
    MiningToolBase::LoadData();
    const MiningToolDataManager& data = *MiningToolDataManager::instance;
    particleMiningSpeed = data.particleSpeedValue;
    particleMiningDamage = data.particleDamageValue;
    particleMiningCount = data.particlePointCountValue;
    SetPoints();
}

void MiningToolParticle::OnStep() {
    const float speed = particleMiningSpeed * (particleTypeBSpeedUp ? 1.75f : 1);
    diggerTimer = std::fmod(diggerTimer + Time::step * speed * degreesPerSpeed, 360.f);
    pointsRoot->SetAngle(diggerTimer);
    // Both roots get the same angle, which keeps the weak points midway between the strong ones.
    pointsOutCircleRoot->SetAngle(diggerTimer);
}

void MiningToolParticle::SetPoints() {
    // The old points go first, so loading again replaces the ring instead of adding to it. The
    // list is emptied before its nodes are destroyed.
    for (Ref<MiningParticlePoint> point : std::exchange(pointList, {})) point->node->Destroy();
    // Three points stand at 0, 120 and 240 degrees; type C puts its weak ones half a spacing on,
    // at 60, 180 and 300.
    const float spacing = 360 / particleMiningCount;
    for (int i = 0; i < particleMiningCount; ++i) {
        AddPoint(pointsRoot, spacing * i);
        // The child type is read while the ring is built, so a change to it shows after the next
        // LoadData.
        if (!MinerRobot::instance->particleTypeC) continue;
        MiningParticlePoint& small = AddPoint(pointsOutCircleRoot, spacing * (i + 0.5f));
        small.node->SetLocalScale(0.55f);
        small.damageMultiplier = 0.2f;
    }
}

// The returned reference is to the point itself, not to its slot in pointList, so later growth of
// the list does not invalidate it.
MiningParticlePoint& MiningToolParticle::AddPoint(Ref<Node> parent, float angle) {
    MiningParticlePoint& point = *pointList.emplace_back(Clone(particlePointPrefab, parent));
    point.miningToolParticle = this;
    point.node->SetLocalPosition(ringRadius * DirectionOf(angle));
    // Switched on last, when the point already has its tool and its place.
    point.SetActive(true);
    return point;
}

void MiningToolParticle::PointHitTileSingle(Ref<TileSingle> tileSingle, float damageMultiplier) {
    const float damage = particleMiningDamage * damageMultiplier;
    const bool crit = RollCrit();
    TargetTileSingleListDigged({tileSingle}, damage * (crit ? 2 : 1), crit);
    RollShake({tileSingle}, damage);
    // Read after the blow, so a tile that this hit has broken counts.
    if (MinerRobot::instance->particleTypeB && tileSingle->destroyed) ParticleTypeBSpeedUp();
}

void MiningToolParticle::ParticleTypeBSpeedUp() {
    particleTypeBSpeedUp = true;
    // Dropping the pending end makes each break restart the full two seconds: breaks at 0 and 1.5
    // end the boost at 3.5, not at 2.
    CancelCall(&MiningToolParticle::ParticleTypeBSpeedUpOver);
    After(2, &MiningToolParticle::ParticleTypeBSpeedUpOver);
}

void MiningParticlePoint::OnTriggerEnter(Collider& other) {
    if (const auto tile = other.Get<TileSingle>()) miningToolParticle->PointHitTileSingle(tile, damageMultiplier);
}
