/*
 * Sends off the straight shots and handles what they do at a monster or near the ground. A
 * `Bullet` is reset in `OnEnable` and released to its pool in `Burst`, while the other two belong
 * to no pool and are destroyed.
 */
#include "game/truck/shots/bullets.h"

#include "engine/physics/body.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/pools/pool_managers.h"

COMPONENT(Bullet, DamageBase, FIELDS(working));
COMPONENT(SniperBullet, DamageBase, FIELDS(velocityFixed));
COMPONENT(TopGunBullet, DamageBase, FIELDS(targetPos));

// Leaves out the base's `OnCreate`, whose 5 s timer would destroy a bullet that belongs to the
// pool.
void Bullet::OnCreate() { rigibody = Get<Body>(); }

void Bullet::OnEnable() {
    DamageBase::OnEnable();
    working = true;
}

void Bullet::OnFrame() {
    if (Position().y <= 0) Burst();
}

void Bullet::HitMonster(Monster& monster) {
    if (!std::exchange(working, false)) return;
    MonsterStateChange(monster);
    MonsterPushed(monster);
    Burst();
}

void Bullet::Burst() {
    WeaponStuffObjectPoolManager::bulletHitEffectPool->TakeAt(Position());
    Get<WeaponStuffPoolObject>()->FastRelease();
}

void Bullet::ClearTrail() {
    if (auto trail = GetInChildren<TrailRenderer>()) trail->Clear();
}

void Bullet::SetSpeed() { rigibody->velocity = node->Up() * moveSpeed; }

void SniperBullet::OnStart() { rigibody->velocity = node->Up() * moveSpeed; }

void SniperBullet::OnStep() {
    if (velocityFixed || Position().y >= 0.5f) return;
    velocityFixed = true;
    // Keeps the speed but turns it flat: (3, -4) becomes (5, 0).
    rigibody->velocity = Levelled(rigibody->velocity) * Length(rigibody->velocity);
    node->SetUp(rigibody->velocity);
}

void SniperBullet::HitMonster(Monster& monster) {
    HitShowing(monster, WeaponStuffObjectPoolManager::bulletHitEffectPool);
}

void TopGunBullet::OnStart() {
    // Always 20 units a second; `moveSpeed` plays no part.
    rigibody->velocity = Normalized(targetPos - Position()) * 20.f;
    node->SetUp(rigibody->velocity);
}

void TopGunBullet::HitMonster(Monster& monster) {
    HitShowing(monster, WeaponStuffObjectPoolManager::bulletHitEffectPool);
    if (auto trail = GetInChildren<TrailRenderer>()) {
        // Cut loose first, or the trail would vanish with the bullet.
        trail->node->SetParent({});
        trail->node->DestroyAfter(1);
    }
    node->Destroy();
}
