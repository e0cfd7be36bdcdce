/*
 * Moves the sweeping shots: each `OnStep` adjusts `moveDir` or a speed multiplier around
 * `MoveBase`, and the hit handlers pair the damage with an effect from a pool. Boomerang and wave
 * change their pace through the multiplier, the electronic point bends its direction, and the
 * lightning ball adds a timed area hit.
 */
#include "game/truck/shots/sweepers.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/pools/pool_managers.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/truck/miner_truck.h"

COMPONENT(Boomerang, DamageBase, FIELDS(speedMultiplier, back, boomerang));
COMPONENT(MovingGear, DamageBase, FIELDS(gearRoot));
COMPONENT(ElectronicPoint, DamageBase, FIELDS(moveDirBase, moveDirOffset, rotateTimer, rotateSpeed, rotateAmplitude));
COMPONENT(LightningBall, DamageBase, FIELDS(lightningFlashEffectPrefab));
COMPONENT(HorizontalWave, DamageBase, FIELDS(moveSpeedMultiplier, velocityFixed));

using Effects = WeaponStuffObjectPoolManager;

void Boomerang::OnCreate() {
    DamageBase::OnCreate();
    node->DestroyAfter(20);
    After(0.25f, &Boomerang::AutoBack);
}

void Boomerang::OnStep() {
    constexpr float braking = 2.5f, catchRadius = 3;
    boomerang->node->Rotate(-30);
    MoveBase(speedMultiplier);
    if (Position().y < 1) moveDir = Levelled(moveDir);
    if (!back) return;
    // A negative multiplier carries it backwards along an unchanged `moveDir`. From 1 it falls by
    // 2.5 a second, so it stands still 0.4 s after turning back and is at about full reverse after
    // 0.8 s.
    if (speedMultiplier > -1) speedMultiplier -= braking * Time::step;
    // Reached only once `back` is set, or a launch within the radius would end at once.
    if (Distance(Position(), MinerTruck::Where()) < catchRadius) node->Destroy();
}

void Boomerang::HitMonster(Monster& monster) {
    MonsterStateChange(monster);
    MonsterPushed(monster);
    Effects::boomerangeHitEffectPool->TakeAt(Position());
}

void MovingGear::OnStep() {
    MoveBase();
    gearRoot->Rotate(-10);
}

void MovingGear::HitMonster(Monster& monster) { HitShowing(monster, Effects::boomerangeHitEffectPool); }

void ElectronicPoint::OnStart() {
    moveDirBase = moveDir;
    // A random phase keeps shots fired together from wobbling in step.
    rotateTimer = Random::Value() * 2 * pi;
}

void ElectronicPoint::OnStep() {
    rotateTimer += Time::step * rotateSpeed;
    moveDirOffset = rotateAmplitude * Vec2(std::cos(rotateTimer), std::sin(rotateTimer));
    // Normalizing lets the circling offset turn the course without changing the length of
    // `moveDir`.
    moveDir = Vec3(Normalized(moveDirBase + moveDirOffset), 0);
    MoveBase();
}

void LightningBall::OnCreate() {
    DamageBase::OnCreate();
    node->DestroyAfter(lastTime);
}

void LightningBall::OnStep() {
    MoveBase();
    if (Position().y < 0.5f) moveDir = Levelled(moveDir);
}

void LightningBall::DealDamage() {
    for (auto monster : MonsterManager::instance->GetMonstersInCircle(Position(), bulletSize)) {
        HitShowing(*monster, Effects::teslaTowerHitEffectPool);
    }
    const auto flash = Clone(lightningFlashEffectPrefab, lightningFlashEffectPrefab->Parent());
    flash->SetLocalPosition({});
    flash->SetActive(true);
    flash->DestroyAfter(0.2f);
}

void HorizontalWave::OnStep() {
    moveSpeedMultiplier += Time::step;
    MoveBase(moveSpeedMultiplier);
    if (!velocityFixed && Position().y <= 0.5f) {
        velocityFixed = true;
        // The flag keeps this to one pass. A direction of (0.6, -0.8) becomes 0.6 along x; a
        // second pass would shrink it to 0.36.
        moveDir = {moveDir.x * Length(moveDir), 0, 0};
    }
    node->SetUp(moveDir);
}

void HorizontalWave::HitMonster(Monster& monster) { HitShowing(monster, Effects::shockWaveHitEffectPool); }

void HorizontalWave::SetTrailSize(float width) { GetInChildren<TrailRenderer>()->SetWidth(width); }
