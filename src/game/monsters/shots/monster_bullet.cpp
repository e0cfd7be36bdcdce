/*
 * Moves monster shots and passes their damage on through Monster::HurtTruck. A MonsterBullet gets
 * its velocity once and then waits for a shield or the ground, both of which end in Burst. A laser
 * bullet does not fly; it deals its damage on a timer.
 */
#include "game/monsters/shots/monster_bullet.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "game/monsters/monster.h"
#include "game/truck/body/shields.h"

COMPONENT(MonsterBullet, Component, FIELDS(moveDir, moveSpeed, bulletDamage));
COMPONENT(MonsterThrowerBullet, MonsterBullet);
COMPONENT(MonsterLaserBullet, Component, FIELDS(laserLine, attackTimer, attackDone));

void MonsterBullet::OnStart() {
    // Direction and speed are read only here, so changing them later does not turn the shot.
    Get<Body>()->velocity = moveSpeed * moveDir;
    node->DestroyAfter(10);
}

void MonsterBullet::OnStep() {
    if (Position().y < 0) Burst();
}

void MonsterBullet::OnTriggerEnter(Collider& other) {
    if (!other.Get<TrunkShield>()) return;
    Monster::HurtTruck(bulletDamage, Position());
    Burst();
}

void MonsterBullet::BecomeBossBullet() {
    // Multiplies what is already set, so `bulletDamage` must be assigned first; a second call
    // would make it 9 times.
    bulletDamage *= 3;
    node->SetLocalScale(node->LocalScale() * 3.f);
}

void MonsterBullet::Burst() {
    Spawn("Effects/monsterBulletBurst", Position());
    node->Destroy();
}

void MonsterLaserBullet::OnStart() {
    constexpr float stopsShortBy = 2.25f;
    const Vec3 truck = Monster::TruckPosition();
    const Vec3 aim = Normalized(truck + Axis::down * static_cast<float>(Random::Int(0, 3)) - Position());
    laserLine->points = {Position(), truck - aim * stopsShortBy};
    laserLine->SetWidth(0);
    node->DestroyAfter(1);
}

void MonsterLaserBullet::OnStep() {
    if (attackTimer < 1) attackTimer += Time::step * 6;
    // The hit lands on the first step that takes the timer past 0.5, and exchange lets it through
    // only once.
    if (attackTimer > 0.5f && !std::exchange(attackDone, true)) AttackPoint();
    laserLine->endWidth = attackTimer * 0.25f;
}

void MonsterLaserBullet::AttackPoint() { Monster::HurtTruck(0.5f, Position()); }
