/*
 * Loads the data of three guns and fires their bullets. The gun aims and shoots from its own
 * `OnStep`, or reloads instead, and has a visible recoil; the top gun limits its targets to a cone
 * above the truck, apart from monsters riding on it. In each `Fire`, `bulletSplitCount` is the
 * number of bullets beyond the first, and all of them need a live `targetMonster`, since direction
 * or aim is taken from it.
 */
#include "game/truck/weapons/kinds/guns.h"

#include "engine/scene/scene.h"
#include "game/core/audio/audio_object_pool_manager.h"
#include "game/core/pools/pool_managers.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/truck/data/weapon_group_data_managers.h"
#include "game/truck/shots/bullets.h"
#include "game/truck/weapons/weapon_data_container.h"

COMPONENT(GunController, WeaponBase, FIELDS(gunBody));
COMPONENT(TopGunController, WeaponBase);
COMPONENT(SniperController, WeaponBase);

namespace {

/// Between the bullets of a fan, as a share of the distance to the target.
constexpr float bulletGap = 0.04f;
constexpr float recoil = 0.65f;

bool Rides(const Monster& monster) { return monster.thisMonsterEnum == Monster::MonsterEnum::StickToTruck; }

/// The nearest monster that clings to the truck; none if none does.
Ref<Monster> NearestRider(Vec3 from) {
    Ref<Monster> nearest;
    float nearestDistance = 0;
    for (Ref<Monster> monster : MonsterManager::instance->monsters) {
        if (!monster->Live() || !Rides(*monster)) continue;
        const float distance = Distance(monster->Position(), from);
        // The first rider is taken whatever its distance, so the initial 0 is never compared. On a
        // tie the earlier one stays.
        if (!nearest || distance < nearestDistance) std::tie(nearest, nearestDistance) = std::pair{monster, distance};
    }
    return nearest;
}

}  // namespace

void GunController::LoadData() {
    LoadLevels("gun");
    clipBullets = singleClipBulletCount = TruncateToInt(WeaponGroupADataManager::instance->gunClipBulletCountValue);
    // Takes the attack speed as it stands before `FixDataByAllWeapons` runs.
    reloadingSpeed = attackSpeed;
    FixDataByAllWeapons();
    if (const RelicManager& relics = *RelicManager::instance; relics.aiLearningCount > 0) {
        // Added after the adjustments for all weapons, so those do not act on the bonus.
        damageValue += relics.aiLearningGunDamageAdditional;
        weaponDataContainer->UpdateAILearningAdditionalDamage(relics.aiLearningGunDamageAdditional);
    }
}

void GunController::OnStep() {
    // The target is looked up during a reload too, but the gun neither turns nor shoots until it
    // is over.
    GetCloestMonster();
    if (thisWeaponState == WeaponState::Reloading) {
        Reloading();
    } else if (CheckTargetMonsterStillInRange()) {
        gunBody->SetUp(DirToTargetMonster());
        Shooting();
    }
    // The cut-off keeps the decay out of the denormal numbers, which are slow.
    const Vec3 kick = gunBody->LocalPosition();
    // Each step keeps three quarters of the recoil: 0.65, 0.49, 0.37 and so on, back at rest after
    // about thirty steps.
    gunBody->SetLocalPosition(Length(kick) > 1e-4f ? kick * 0.75f : Vec3());
}

void GunController::Fire() {
    for (int i = 0; i <= bulletSplitCount; ++i) {
        // Centres the fan on the line of fire. No split gives one bullet at 0; one split gives two
        // at -0.5 and 0.5 gaps, which is why the division is in floating point.
        const Vec3 aside = (i - bulletSplitCount / 2.f) * bulletGap * NormalDirToTargetMonster();
        const auto bullet = WeaponStuffObjectPoolManager::bulletPool->TakeAt<Bullet>(Position() + aside);
        bullet->SetDamageValue(damageValue);
        bullet->node->SetRotation(QuaToTargetMonster());
        // The bullet comes from a pool and has just been moved, so its old trail would streak
        // across the screen.
        bullet->ClearTrail();
        bullet->SetSpeed();
    }
    // This and the oil bonus run once for the whole fan, not for each bullet.
    CheckIfHaveBulletInClip();
    FireLubricatingOilAddSpeed();
    // Kicks the body back against its own aim; `OnStep` eases it home.
    gunBody->SetLocalPosition(-recoil * gunBody->Up());
    WeaponStuffObjectPoolManager::gunFireEffectPool->TakeAt(Position())->node->SetRight(DirToTargetMonster());
    AudioObjectPoolManager::instance->weaponGunAudioPool.PlayAt(Position());
}

void TopGunController::LoadData() {
    LoadLevels("topGun");
    FixDataByAllWeapons();
    FixDamageWithGoldenBullet();
}

void TopGunController::OnStep() {
    GetCloestTopHalfRightAngleMonster();
    // What rides the truck is within the gun's reach wherever it clings. Riders at its sides, below the gun's cone,
    // would otherwise outlast a truck that has no other weapon, and their wave would never end.
    if (!targetMonster) targetMonster = NearestRider(Position());
    if (!CheckTargetMonsterStillInRange()) return;
    // `bearing` points from the truck to the monster, and the cone spans 45 degrees to either side
    // of straight up: (0.3, 0.9) is inside, (0.9, 0.3) is dropped. Riders are exempt, or the
    // fallback above would be undone at once.
    if (const Vec3 bearing = -targetMonster->dirToTank; bearing.y < std::abs(bearing.x) && !Rides(*targetMonster)) {
        targetMonster = nullptr;
    } else {
        Shooting();
    }
}

void TopGunController::Fire() {
    for (int i = 0; i <= bulletSplitCount; ++i) {
        const auto bullet = SpawnBullet<TopGunBullet>("topGunBullet");
        bullet->node->Move(bulletGap * i * NormalDirToTargetMonster());
        // Stores where the monster is at the moment of firing, the same point for the whole
        // volley.
        bullet->targetPos = targetMonster->Position();
    }
    AudioObjectPoolManager::instance->weaponTopGunAudioPool.PlayAt(Position());
}

void SniperController::LoadData() {
    LoadLevels("sniper");
    FixDataByAllWeapons();
    const RelicManager& relics = *RelicManager::instance;
    // As with the gun, the bonus goes on top of the adjusted damage.
    if (relics.aiLearningCount > 0) damageValue += relics.aiLearningSniperDamageAdditional;
}

void SniperController::Fire() {
    for (int i = 0; i <= bulletSplitCount; ++i) {
        Node& bullet = *SpawnBullet("sniperBullet")->node;
        bullet.Move(bulletGap * (bulletSplitCount / 2.f + i) * NormalDirToTargetMonster());
        bullet.SetRotation(QuaToTargetMonster());
        // Sounds for each bullet, while the oil bonus below is applied once per shot.
        AudioObjectPoolManager::instance->weaponSniperAudioPool.PlayAt(Position());
    }
    FireLubricatingOilAddSpeed();
}
