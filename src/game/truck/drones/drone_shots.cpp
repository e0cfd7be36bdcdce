/*
 * Moves the drones' shots and decides when each one hurts monsters. Bullets and bombs act on
 * contact or at the ground, the flame on a timer, and the knife through its blades. Every hit goes
 * through `MonsterStateChange` and then `MonsterPushed` of `DamageBase`. The flame also writes a
 * recoil back to the drone that fired it.
 */
#include "game/truck/drones/drone_shots.h"

#include "engine/anim/tween.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/pools/pool_managers.h"
#include "game/monsters/monster.h"
#include "game/truck/drones/drone_base.h"

COMPONENT(DroneBullet, DamageBase, OPERATIONS(DestroyBullet));
COMPONENT(DroneBulletBomb, DamageBase, FIELDS(explosioned, damageRange), OPERATIONS(SetRange, Explosion));
COMPONENT(DroneBulletFire, DamageBase, FIELDS(targetMonster, timer, fireDir, fireSize, fireParticleSystem, droneFire),
          OPERATIONS(SetBulletSize));
COMPONENT(DroneBulletKnife, DamageBase, FIELDS(knife, rotateSpeed, timer, rotateSpeedCurve));
COMPONENT(DroneBulletKnifeSelf, Component);

using Effects = WeaponStuffObjectPoolManager;

namespace {

/// Hits and pushes each monster with a collider in the shape, once for each collider.
void HitAllIn(const Shape& area, DamageBase& shot) {
    // Hits with `MonsterStateChange` rather than `HitMonster`, which for the bomb would only lead
    // back to its explosion.
    for (Ref<Monster> monster : Overlap<Monster>(area, LayerMask::Of("Monster"))) {
        if (monster->dead) continue;
        shot.MonsterStateChange(*monster);
        shot.MonsterPushed(*monster);
    }
}

}  // namespace

void DroneBullet::SetVelocity(Vec3 velocity) {
    rigibody->velocity = velocity;
    node->SetRight(velocity);
}

void DroneBullet::OnStep() {
    if (Position().y < 0) DestroyBullet();
}

void DroneBullet::HitMonster(Monster& monster) {
    // Without this, two monsters touched in the same step would both be hit by one bullet.
    if (spent) return;
    spent = true;
    MonsterStateChange(monster);
    MonsterPushed(monster);
    DestroyBullet();
}

void DroneBullet::DestroyBullet() {
    node->Destroy();
    Effects::bulletHitEffectPool->TakeAt(Position());
}

void DroneBulletBomb::SetRange(float size) {
    damageRange->SetLocalScale(size);
    // This is also the radius of the blast, so the circle and the area hurt are set by one number.
    bulletSize = size;
}

void DroneBulletBomb::OnStep() {
    if (Position().y <= 0 && !explosioned) Explosion();
}

void DroneBulletBomb::HitMonster(Monster&) {
    if (!explosioned) Explosion();
}

void DroneBulletBomb::Explosion() {
    // Set first, since both a contact and the ground check can lead here while the node lives on
    // for another second.
    explosioned = true;
    HitAllIn(Shape::Circle(Position(), bulletSize), *this);
    rigibody->velocity = {};
    // Holds the spent bomb in place while its circle fades.
    rigibody->type = BodyType::Static;
    for (Ref<SpriteRenderer> sprite : damageRange->GetAllInChildren<SpriteRenderer>()) TweenFade(sprite->node, 0, 0.5f);
    node->DestroyAfter(1);
    const auto blast = Spawn("Prefab/poolObject/explosionEffect", Position());
    blast->SetLocalScale(bulletSize);
    blast->DestroyAfter(0.5f);
    AudioManager::instance->PlayClip("Audio/droneBombExplosion", 0.35f);
}

void DroneBulletFire::SetBulletSize(float size) {
    fireSize = {2 * size, size};
    fireParticleSystem->SetLocalScale(size);
}

void DroneBulletFire::OnStart() { Run(Burn()); }

Routine DroneBulletFire::Burn() {
    // Three seconds of flame, then one for the particles already in the air: 4 s in all, within
    // the 5 s that `DamageBase` allows.
    co_await Seconds(3);
    for (auto particles : fireParticleSystem->GetAllInChildren<ParticleSystem>()) particles->Stop();
    co_await Seconds(1);
    node->Destroy();
}

void DroneBulletFire::OnStep() {
    if (!targetMonster && droneFire) targetMonster = droneFire->targetMonster;
    // With a dead target or none, `fireDir` keeps its last value and the flame burns on that way.
    if (targetMonster && !targetMonster->dead) {
        fireDir = Normalized(targetMonster->Position() - Position());
        node->SetRight(fireDir);
        if (droneFire) droneFire->firePushBackVelocity = fireDir * -0.1f;
    }
    timer += Time::step;
    if (timer <= 0.25f) return;
    timer = 0;
    // Centred half its length ahead, so the box begins at the nozzle: size 1.5 gives a box 3 long
    // with its centre 1.5 away.
    const Vec3 center = Position() + fireDir * (fireSize.x * 0.5f);
    HitAllIn(Shape::Box(center, fireSize, AngleOf(fireDir)), *this);
}

void DroneBulletKnife::OnStep() {
    timer += Time::step;
    knife->Rotate(rotateSpeedCurve.Evaluate(timer) * rotateSpeed);
    if (timer > 1.5f) node->Destroy();
}

// The blades call this, as the knife's own `HitMonster` does nothing.
void DroneBulletKnife::TouchMonster(Monster& monster) {
    MonsterStateChange(monster);
    MonsterPushed(monster);
    Effects::boomerangeHitEffectPool->TakeAt(monster.Position());
    AudioManager::instance->PlayClip("Audio/droneKnifeHit", 0.35f);
}

void DroneBulletKnifeSelf::OnTriggerEnter(Collider& other) {
    const auto monster = other.Get<Monster>();
    const auto knife = GetInParents<DroneBulletKnife>();
    if (monster && knife) knife->TouchMonster(*monster);
}
