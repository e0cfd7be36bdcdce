/*
 * Runs the cycle the weapons share: find a target, check it, turn toward it, count up the fire
 * timer and call the subclass's Fire. A target is kept from step to step until the check drops it,
 * and the lookups do nothing while one is set. The aiming helpers read `targetMonster` unguarded,
 * so they may be called only after CheckTargetMonsterStillInRange has returned true.
 */
#include "game/truck/weapons/weapon_base.h"

#include "engine/anim/tween.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/truck/shots/damage_base.h"
#include "game/truck/weapons/weapons_manager.h"

COMPONENT(WeaponBase, Component,
          FIELDS(thisWeaponType, targetMonster, fireTimer, reloadingTimer, weaponBody, thisWeaponState,
                 weaponDataContainer, attackSpeed, reloadingSpeed, clipBullets, singleClipBulletCount, damageValue,
                 bulletMovingSpeed, bulletSize, bulletWidth, bulletLastTime, damageRadius, targetCount,
                 bulletSplitCount, additionalDamagePercent, additionalSpeedPercent, damageValueBase, speedValueBase,
                 muzzleFlash));

void WeaponBase::OnStart() {
    thisWeaponState = WeaponState::Shooting;
    LoadData();
    SpawnWeaponSupportLine();
}

void WeaponBase::OnStep() {
    GetCloestMonster();
    if (CheckTargetMonsterStillInRange()) Shooting();
}

void WeaponBase::Shooting() {
    // The timer gains `attackSpeed` per second and must pass 1, so a speed of 2 fires about every
    // half second. It moves only while there is a target and keeps its value in between.
    fireTimer += Time::step * attackSpeed;
    WeaponBodyFaceToTargetMonster();
    if (fireTimer <= 1) return;
    Fire();
    // Any excess over 1 is discarded, so there is at most one firing per step however high the
    // attack speed.
    fireTimer = 0;
    if (!muzzleFlash) return;
    muzzleFlash->Play();
    PunchScale(muzzleFlash->node->Parent(), 0.3f, 0.2f);
}

void WeaponBase::Reloading() {
    reloadingTimer += Time::step * reloadingSpeed;
    if (reloadingTimer <= 2) return;
    reloadingTimer = 0;
    thisWeaponState = WeaponState::Shooting;
    clipBullets = singleClipBulletCount;
}

void WeaponBase::CheckIfHaveBulletInClip() {
    // A clip of 3 allows three shots: the third brings the count to 0 and starts the reload.
    if (--clipBullets < 1) thisWeaponState = WeaponState::Reloading;
}

void WeaponBase::GetCloestMonster() {
    if (!targetMonster) targetMonster = MonsterManager::instance->getCloestMonster(Position());
}

void WeaponBase::GetCloestGroundMonster() {
    if (!targetMonster) targetMonster = MonsterManager::instance->getCloestGroundMonster(Position());
}

void WeaponBase::GetCloestTopHalfRightAngleMonster() {
    if (!targetMonster) targetMonster = MonsterManager::instance->getCloestTopHalfRightAngleMonster(Position());
}

bool WeaponBase::CheckTargetMonsterStillInRange() {
    // The null test comes first because the rest reads the target. A monster at exactly
    // `truckRange` still counts as in range, measured from this weapon and not from the truck's
    // centre.
    const bool kept = targetMonster && targetMonster->Live() && targetMonster->canBeHitted &&
                      Distance(targetMonster->Position(), Position()) <= MonsterManager::instance->truckRange;
    // Clearing the target is what lets the next lookup search again.
    if (!kept) targetMonster = nullptr;
    return kept;
}

Vec3 WeaponBase::DirToTargetMonster() const { return Normalized(targetMonster->Position() - Position()); }

Vec3 WeaponBase::DirToAimPoint() const { return Normalized(targetMonster->monsterPosFixed() - Position()); }

Vec3 WeaponBase::NormalDirToTargetMonster() const { return Perpendicular(targetMonster->Position() - Position()); }

Quat WeaponBase::QuaToTargetMonster() const {
    const Vec3 aim = DirToAimPoint();
    // The sideways nudge is at most a tenth of the aim's length, and atan(0.1) is about 5.7
    // degrees. The 90 is subtracted because an unrotated up axis already points at 90 degrees.
    return RotationZ(AngleOf(aim + 0.1f * Random::Real(-1, 1) * Perpendicular(aim)) - 90);
}

void WeaponBase::WeaponBodyFaceToTargetMonster() {
    if (targetMonster) weaponBody->SetUp(DirToTargetMonster());
}

Ref<DamageBase> WeaponBase::SpawnBullet(std::string_view bulletName) const {
    const auto shot = Spawn<DamageBase>(fmt::format("Bullets/{}", bulletName), Position());
    shot->SetDamageValue(damageValue);
    return shot;
}

void WeaponBase::SpawnWeaponSupportLine() {
    // Converted to the weapon's own space, since the line is spawned as its child and starts at
    // its origin.
    const Vec3 root = node->ToLocal(WeaponsManager::instance->weaponsRoot->Position());
    for (auto line : Spawn("Prefab/weaponSupportLine", node)->GetAllInChildren<LineRenderer>()) {
        line->points = {Vec3(), root};
    }
}
