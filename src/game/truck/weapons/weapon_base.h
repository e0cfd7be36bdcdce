#pragma once

#include "engine/scene/component.h"
#include "game/truck/data/weapon_type.h"

class DamageBase;
class Monster;
class ParticleSystem;
class WeaponDataContainer;

/// A turret on the truck. On each step it keeps one target within the truck's range, and fires at it `attackSpeed`
/// times a second. Its stats are rebuilt from scratch by LoadData, whenever a level or a bonus may have changed.
///
/// Aiming and firing are in weapon_base.cpp, the bonuses in weapon_bonuses.cpp.
class WeaponBase : public Component {
public:
    using WeaponType = ::WeaponType;
    enum class WeaponState { Reloading, Shooting };

    WeaponType thisWeaponType = WeaponType::Bullet;
    Ref<Monster> targetMonster;
    float fireTimer = 0;       ///< Fires past 1.
    float reloadingTimer = 0;  ///< Reloaded past 2.
    Ref<Node> weaponBody;      ///< Turns toward the target.
    WeaponState thisWeaponState = WeaponState::Reloading;
    Ref<WeaponDataContainer> weaponDataContainer;

    float attackSpeed = 1;
    float reloadingSpeed = 1;
    int clipBullets = 0;
    int singleClipBulletCount = 1;
    float damageValue = 1;
    float bulletMovingSpeed = 1, bulletSize = 1, bulletWidth = 1, bulletLastTime = 1, damageRadius = 1;
    int targetCount = 1;
    int bulletSplitCount = 1;  ///< Bullets beside the first.

    float additionalDamagePercent = 0, additionalSpeedPercent = 0;  ///< The sums of the bonuses, as fractions.
    float damageValueBase = 0, speedValueBase = 0;                  ///< Before the bonuses.

    /// Played at every firing, while the node that carries it jolts.
    Ref<ParticleSystem> muzzleFlash;

    void OnStart() override;
    void OnStep() override;

    virtual void LoadData() {}

protected:
    virtual void Fire() {}
    virtual void Reloading();
    virtual void CheckIfHaveBulletInClip();
    /// One step of the fire timer; needs a target.
    void Shooting();

    // Each of these looks for a target only if there is none.
    void GetCloestMonster();
    void GetCloestGroundMonster();
    void GetCloestTopHalfRightAngleMonster();
    /// Drops a target that is too far or cannot be hit. True if one remains.
    bool CheckTargetMonsterStillInRange();

    Vec3 DirToTargetMonster() const;
    Vec3 DirToAimPoint() const;
    /// At right angles to the line of fire, and as long as it.
    Vec3 NormalDirToTargetMonster() const;
    /// Turns a shot's up axis to the aim point, give or take six degrees.
    Quat QuaToTargetMonster() const;
    void WeaponBodyFaceToTargetMonster();

    /// A copy of "Bullets/" + bulletName at the weapon, with the weapon's damage.
    Ref<DamageBase> SpawnBullet(std::string_view bulletName) const;
    template <class Shot>
    Ref<Shot> SpawnBullet(std::string_view bulletName) const {
        return Ref<Component>(SpawnBullet(bulletName).GetHandle())->Get<Shot>();
    }

    /// Sets damage and speed from the weapon's levels and fix factors. `speed` stands in for a missing speed level.
    void LoadLevels(std::string_view key, float speed = 1);
    /// Adds up the bonuses and applies them, then the truck model's multipliers.
    void FixDataByAllWeapons();

    // Extras that some weapons run afterwards.
    void FixDamageWithGoldenBullet();
    void FixDamageRadiusWithRangeEnhancement();
    void FixDamageWithBattery();
    /// With lubricating oil, each shot speeds the weapon up until its next LoadData.
    void FireLubricatingOilAddSpeed();

private:
    void SpawnWeaponSupportLine();
    WeaponDataContainer& Labels(Vec3 placeIfNew);
    void ShowWeaponDataContainerSpeed();

    void AddDamage(int copiesHeld, float fraction) { additionalDamagePercent += copiesHeld > 0 ? fraction : 0; }
    void FixedSpeedWithRelicHourGlass();
    void FixSpeedWithWindPower();
    void FixDamageWithGamingChair();
    void FixDamageWithLoneWolf();
    void FixDamageWithPartner();
    void FixDamageWithShowcase();
    void FixDamageWithElements();
    void FixDamageWithBestEmployeeAward();
    void FixDamageWithExplorerMedal();
    void FixDamageWithWhetstone();
    void FixDamageWithElephant();
    void FixDamageWithGoldenDagger();
    void FixSpeedWithSuperVersion();
    void FixDataWithTruckParameter();
};
