/*
 * Runs the shots that hurt an area. The missile homes in on a monster and blasts a circle at its
 * first contact. The barrel flies in an arc until it lands, then burns a box on the ground at
 * intervals.
 */
#include "game/truck/shots/explosives.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_object_pool_manager.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"

COMPONENT(Missile, DamageBase, FIELDS(targetMonster));
COMPONENT(GasolineBarrel, DamageBase, FIELDS(hitGround, barrelSpriteRenderer, fireTimer, fireBody));
COMPONENT(BodyBomb, DamageBase);

// Must not go through `HitMonster`: the missile's version calls this function and would never
// return.
static void HitAllIn(const Shape& area, DamageBase& shot) {
    ForEachOverlap(area, LayerMask::Of("Monster"), [&](Collider& collider) {
        if (auto monster = collider.Get<Monster>()) shot.MonsterStateChange(*monster);
    });
}

void Missile::OnCreate() {
    DamageBase::OnCreate();
    // Comes after the base's call, to replace its 5 s.
    node->DestroyAfter(20);
}

void Missile::OnStep() {
    if (targetMonster) {
        // Closes a small share of the angle each step: a target 90 degrees off turns the missile
        // by about 6 degrees.
        TurnToward(targetMonster->Position() - Position(), 0.075f);
    } else {
        const auto nearest = MonsterManager::instance->getCloestMonsters(Position(), 1);
        // With no monster about, the velocity stays as it is and the search is repeated next step.
        if (nearest.empty()) return;
        targetMonster = nearest.front();
    }
    rigibody->velocity = node->Up() * moveSpeed;
}

void Missile::HitMonster(Monster&) {
    const auto blast = Spawn("Prefab/poolObject/explosionEffect", Position());
    blast->SetLocalScale(damageRadius);
    blast->DestroyAfter(0.5f);
    HitAllIn(Shape::Circle(Position(), damageRadius), *this);
    AudioObjectPoolManager::instance->weaponMissileExplosionAudioPool.PlayAt(Position());
    node->Destroy();
}

void GasolineBarrel::OnStart() {
    // Already above the 0.5 s gap, so the first step after the landing burns at once.
    fireTimer = 1;
    // Counted from the start, so flight takes its part: with `lastTime` 6 and 1 s in the air, 5 s
    // of fire remain.
    node->DestroyAfter(lastTime);
}

void GasolineBarrel::OnStep() {
    if (!hitGround) return Position().y >= 0 ? Fly() : BulletWork();
    fireTimer += Time::step;
    if (fireTimer <= 0.5f) return;
    fireTimer = 0;
    DealDamage();
}

void GasolineBarrel::Fly() {
    MoveBase();
    // Gravity by way of the direction; at `moveSpeed` 3 the fall gains 6 units a second every
    // second.
    moveDir.y -= 2 * Time::step;
    barrelSpriteRenderer->node->Rotate(5);
}

void GasolineBarrel::BulletWork() {
    hitGround = true;
    rigibody->type = BodyType::Static;
    rigibody->velocity = {};
    barrelSpriteRenderer->SetActive(false);
    // The same width sets the damage box, so the fire shown and the ground that burns grow
    // together.
    fireBody->SetLocalScale(bulletWidth);
    for (auto particles : node->GetAllInChildren<ParticleSystem>()) particles->Play();
    fireBody->Get<AudioSource>()->Play();
    AudioObjectPoolManager::instance->weaponGasolineBarrelAudioPool.PlayAt(Position());
}

void GasolineBarrel::DealDamage() { HitAllIn(Shape::Box(Position(), {bulletWidth, 1.5f}), *this); }
