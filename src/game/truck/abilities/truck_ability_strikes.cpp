// The abilities that strike monsters.

#include "engine/anim/tween.h"
#include "engine/physics/queries.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/camera/main_cam.h"
#include "game/core/pools/pool_managers.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/truck/abilities/truck_ability_base.h"
#include "game/truck/abilities/truck_ability_controllers.h"
#include "game/truck/abilities/truck_ability_data_manager.h"
#include "game/truck/abilities/truck_ability_shots.h"

COMPONENT(TruckAbilityEnergyScissorsBullet, DamageBase, FIELDS(scissorAngleCurve, timer, scissors, hitGrounded));
COMPONENT(TruckAbilityEnergyScissorsBulletSelf, Component, FIELDS(bullet));
COMPONENT(TruckAbilityMissileBullet, Component, FIELDS(targetMonsters));
COMPONENT(FlyingEagleMissile, Component,
          FIELDS(targetMonster, flyingDir, dirToMonster, flyingSpeed, timer, damageValue));
COMPONENT(TruckAbilityBlackHoleBullet, Component, FIELDS(radius, circleSpriteRenderer, timer, dragForce));
COMPONENT(DeathCross, Component, FIELDS(damageValue, controller), OPERATIONS(DealDamage));
COMPONENT(MonsterTrap, Component, FIELDS(catchedMonster, flyingDir, flyingSpeed, trapOpen, trapClosed, timer, used));
COMPONENT(BreakDownLaser, DamageBase, FIELDS(laserDir, laserLine, monsterAndGroundLayer, timer, laserHitPoint));

namespace {

// The manager must exist before any ability starts. Damage and durations are copied at the start,
// so a level gained later does not change an ability already under way.
const TruckAbilityDataManager& Values() { return *TruckAbilityDataManager::instance; }
void Sound(std::string_view clip, float volume) {
    AudioManager::instance->PlayClip(fmt::format("Audio/truckAbility/{}", clip), volume);
}
// For monsters held from one step to the next: the reference may be empty, or the monster dead
// with its node still there.
bool Alive(const Ref<Monster>& monster) { return monster && !monster->dead; }

/// Every monster with a collider in the shape, once.
std::vector<Ref<Monster>> MonstersIn(const Shape& area) {
    std::vector<Ref<Monster>> found;
    for (Ref<Monster> monster : Overlap<Monster>(area, LayerMask::Of("Monster"))) {
        // The overlap reports a monster once for each of its colliders; without this check one
        // blow would count several times.
        if (!std::ranges::count(found, monster)) found.push_back(monster);
    }
    return found;
}

void FadeSprites(Node& root, float alpha, float seconds) {
    for (Ref<SpriteRenderer> sprite : root.GetAllInChildren<SpriteRenderer>()) TweenFade(sprite->node, alpha, seconds);
}

}  // namespace

void TruckAbilityEnergyScissorsBullet::OnStart() {
    node->DestroyAfter(1.5f);
    damageValue = Values().energyScissorsDamageCurrentValue;
}

void TruckAbilityEnergyScissorsBullet::OnStep() {
    // The swing lasts one second. The step that takes the timer to 1 also runs the ground hit
    // below, and this line keeps it from running again while the blades linger until 1.5 s.
    if (timer >= 1) return;
    timer += Time::step;
    // The curve runs the angle backwards: 0 gives 180 degrees, 0.5 gives 90 and 1 gives 0. There
    // must be at least two blades, as the second is the one that swings.
    scissors.at(1)->SetLocalAngle((1 - scissorAngleCurve.Evaluate(timer)) * 180);
    if (timer < 1) return;
    hitGrounded = true;
    MainCam::instance->CameraShake();
    Sound("energyScissorsHitGround", 0.55f);
}

void TruckAbilityEnergyScissorsBullet::TouchMonster(Monster& monster) {
    MonsterStateChange(monster);
    MonsterPushed(monster);
    WeaponStuffObjectPoolManager::boomerangeHitEffectPool->TakeAt(monster.Position());
}

void TruckAbilityEnergyScissorsBulletSelf::OnTriggerEnter(Collider& other) {
    if (const auto monster = other.Get<Monster>(); monster && bullet) bullet->TouchMonster(*monster);
}

void TruckAbilityMissileBullet::OnStart() {
    // The targets are chosen once. One may die before its missile leaves, which Aim allows for.
    targetMonsters = MonsterManager::instance->getCloestMonsters(Position(), 5);
    Run(Launch());
}

Routine TruckAbilityMissileBullet::Launch() {
    for (size_t i = 0; i < 5; ++i) {
        Ref<Monster> target;
        // With three monsters found, missiles 0 to 2 take one each, while 3 and 4 pick at random
        // among the three. With none found, the target stays empty and the missiles fly straight.
        if (i < targetMonsters.size()) {
            target = targetMonsters[i];
        } else if (!targetMonsters.empty()) {
            target = targetMonsters[size_t(Random::Int(0, std::ssize(targetMonsters)))];
        }
        Spawn<FlyingEagleMissile>("TruckAbilityBullets/flyingEagleMissile", Position())->Aim(target);
        Sound("flyingEagleLunch", 0.5f);
        co_await Seconds(0.1f);
    }
    // Comes after the loop because the routine still uses this node's position for every launch.
    node->DestroyAfter(1);
}

void FlyingEagleMissile::Aim(Ref<Monster> target) {
    targetMonster = target;
    // Decided once, at launch. A missile given a dead or empty target counts as not hunting and
    // flies on; if it counted as hunting, OnStep would blow it up in its first step.
    hunting = Alive(target);
}

void FlyingEagleMissile::OnStart() {
    // Leaves the fields that Aim sets alone, so it does not matter which of the two runs first.
    flyingDir = Axis::up;
    damageValue = Values().missileLuncherDamageCurrentValue;
    node->DestroyAfter(6);  // Its fuel, for a missile that finds nothing.
}

void FlyingEagleMissile::OnStep() {
    node->Move(flyingDir * (Time::step * flyingSpeed));
    node->SetRight(flyingDir);
    if (!hunting) return;
    // The target was alive at launch and has died since.
    if (!Alive(targetMonster)) return Explode();
    dirToMonster = Normalized(targetMonster->Position() - Position());
    timer += Time::step;
    // For the first second it keeps rising. After that each step closes a tenth of the gap to the
    // target's direction: from straight up toward straight right, (0, 1) becomes (0.1, 0.9). The
    // result is not normalized, so the missile is a little slower in a turn.
    if (timer > 1) flyingDir += (dirToMonster - flyingDir) * 0.1f;
    if (Distance(Position(), targetMonster->Position()) < 0.5f) Explode();
}

void FlyingEagleMissile::OnTriggerEnter(Collider& other) {
    // Any monster in the way sets it off, not just the target.
    if (other.Get<Monster>()) Explode();
}

void FlyingEagleMissile::Explode() {
    // Contact and distance can both call this before the node is gone; the blast must happen once.
    if (exploded) return;
    exploded = true;
    node->Destroy();
    // Noted before the damage, which may kill the target; the blast still belongs at the target's
    // position.
    const bool onTarget = Alive(targetMonster);
    if (onTarget) targetMonster->Hitted(damageValue);
    // The target has taken the direct hit already. If it survived and is within 1 of the missile,
    // the blast strikes it too.
    for (Ref<Collider> collider : OverlapCircle(Position(), 1, LayerMask::Of("Monster"))) {
        if (const auto monster = collider->Get<Monster>(); Alive(monster)) monster->Hitted(damageValue);
    }
    const Vec3 at = onTarget ? targetMonster->Position() : Position();
    const auto blast = Spawn("Prefab/poolObject/explosionEffect", at);
    blast->SetLocalScale(0.5f);
    blast->DestroyAfter(0.5f);
    Sound("flyingEagleExplosion", 0.5f);
}

void TruckAbilityBlackHoleBullet::OnStart() {
    // The scale is the diameter of the pull: a radius of 1 gives 2.
    circleSpriteRenderer->node->SetLocalScale(2 * radius);
    node->DestroyAfter(Values().blackHoleLastTimeCurrentValue);
    Sound("blackHole", 0.5f);
    // Scaling the whole node makes the circle grow into view, but Drag uses the full radius from
    // the start.
    node->SetLocalScale(0);
    TweenScale(node, 1, 0.25f);
}

void TruckAbilityBlackHoleBullet::OnStep() {
    timer += Time::step;
    // Pulls once more than 0.01 s has gathered, so with steps longer than that it pulls at every
    // step.
    if (timer <= 0.01f) return;
    timer = 0;
    Drag();
}

void TruckAbilityBlackHoleBullet::Drag() const {
    for (Ref<Collider> collider : OverlapCircle(Position(), radius, LayerMask::Of("Monster"))) {
        const auto monster = collider->Get<Monster>();
        if (!monster) continue;
        // Each pull covers the same distance, dragForce, however far the monster is from the
        // centre.
        monster->node->Move(Normalized(Position() - monster->Position()) * dragForce);
        // An attacking monster is put back to moving at every pull.
        if (monster->thisMonsterEnum == Monster::MonsterEnum::Attack) {
            monster->thisMonsterEnum = Monster::MonsterEnum::Move;
        }
    }
}

void DeathCross::OnStart() {
    // Leaves room for the fade in, the strike at 0.1 s and the one-second fade out, which ends at
    // about 1.1 s.
    node->DestroyAfter(1.25f);
    FadeSprites(*node, 1, 0.1f);
    // The strike waits for the bars to fade in, so it sees the damage set on the next line.
    After(0.1f, &DeathCross::DealDamage);
    damageValue = Values().deathCrossDamageCurrentValue;
}

void DeathCross::DealDamage() {
    std::vector<Ref<Monster>> struck = MonstersIn(Shape::Box(Position(), {2, 0.5f}, 45));
    for (Ref<Monster> monster : MonstersIn(Shape::Box(Position(), {2, 0.5f}, -45))) {
        // MonstersIn removes repeats within one bar only. A monster where the bars cross is in
        // both lists and must still be struck once.
        if (!std::ranges::count(struck, monster)) struck.push_back(monster);
    }
    bool killed = false;
    for (Ref<Monster> monster : struck) {
        // Without this, a monster that was dead beforehand would count as a kill below.
        if (monster->dead) continue;
        monster->Hitted(damageValue);
        killed = killed || monster->dead;
    }
    // Called once per cross, however many monsters it killed.
    if (killed && controller) controller->KillMonsterFastCD();
    Sound("deadCross", 0.5f);
    FadeSprites(*node, 0, 1);
}

void MonsterTrap::OnStart() {
    node->DestroyAfter(Values().monsterTrapLastTimeCurrentValue);
    trapOpen->SetActive(true);
    trapClosed->SetActive(false);
    Sound("trapLunch", 0.5f);
}

void MonsterTrap::OnStep() {
    // The trap flies while it has caught nothing, holds while its catch lives, and goes once the
    // catch is dead or gone, even if time is left.
    if (!Alive(catchedMonster)) {
        if (used) return node->Destroy();
        node->Move(flyingDir * (Time::step * flyingSpeed));
        node->SetRight(flyingDir);
        return;
    }
    // Pins the monster to the trap at every step, undoing any move it made in between.
    catchedMonster->node->SetPosition(Position());
    timer += Time::step;
    // A bite of 1 damage each time more than 2 s of holding have gathered.
    if (timer <= 2) return;
    timer = 0;
    catchedMonster->Hitted(1);
}

void MonsterTrap::OnTriggerEnter(Collider& other) {
    const auto monster = other.Get<Monster>();
    // One trap holds one monster; later contacts are ignored.
    if (used || !Alive(monster)) return;
    catchedMonster = monster;
    // The trap goes to the monster first, so that OnStep, which puts the monster at the trap, does
    // not make it jump.
    node->SetPosition(monster->Position());
    node->SetAngle(0);
    trapOpen->SetActive(false);
    trapClosed->SetActive(true);
    used = true;
    Sound("trapCatchMonster", 0.5f);
}

void BreakDownLaser::OnStart() {
    laserLine = GetInChildren<LineRenderer>();
    node->DestroyAfter(Values().breakDownLaserLastTimeCurrentValue);
    damageValue = Values().breakDownLaserDamageCurrentValue;
    Sound("breakDownLaser", 0.35f);
}

void BreakDownLaser::OnStep() {
    constexpr float reach = 30;
    timer += Time::step;
    const Vec3 toPointer = AbilityRangeDisplay::PointerPosition() - Position();
    // With the pointer on the laser's origin there is no direction to normalize, so the last one
    // is kept.
    if (Length(toPointer) > 1e-4f) laserDir = Normalized(toPointer);
    laserLine->SetPoint(0, Position());
    const RayHit hit = Raycast(Position(), laserDir, reach, monsterAndGroundLayer);
    if (!hit) {
        // With nothing in the way the beam is drawn at full reach, without a hit point.
        laserLine->SetPoint(1, Position() + laserDir * reach);
        laserHitPoint->SetActive(false);
        return;
    }
    const Vec3 point(hit.point, 0);
    laserLine->SetPoint(1, point);
    laserHitPoint->SetPosition(point);
    laserHitPoint->SetActive(true);
    const auto monster = hit.Get<Monster>();
    // The timer also runs while the beam is on the ground or in the air and restarts only at a
    // strike. After 0.2 s without one, the next monster touched is struck at once.
    if (!monster || timer <= 0.2f) return;
    timer = 0;
    MonsterStateChange(*monster);
    MonsterPushed(*monster);
}
