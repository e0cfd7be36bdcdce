#pragma once

#include "engine/scene/component.h"
#include "game/truck/data/weapon_type.h"

class AudioClip;
class Body;
class ItemPool;
class Monster;

/// Every shot that hurts monsters, whether of a weapon, a drone or an ability. Its firer sets its damage and motion
/// before it starts. It lives 5 s unless its kind sets a lifetime, and hits each monster that enters its trigger.
/// Templates start from "Bullets/parts/shot".
class DamageBase : public Component {
public:
    /// Who is credited with the damage, and how hard it falls on bosses.
    // clang-format off
    enum class WeaponDamageType {
        Gun, Missile, Laser, Boomerange, TeslaTower, ElectronicPoint, LightningBall, HorizontalWave, MovingGear,
        Welding, TopGun, Sniper, ThanosFinger, FlameThrower, IceThrower, TopLightning, GasolineBarrel,
        DroneBullet, DroneKnife, DroneFire, DroneBomb, TruckAbility
    };
    // clang-format on

    bool noStateChange = false;  ///< Never inflicts a status.
    /// Statuses that a hit has rolled stay with the shot for all its later hits.
    bool slowDown = false, frozen = false, onFire = false, poisoned = false, bleeding = false, fragile = false,
         stuned = false;
    float damageValue = 1;
    float moveSpeed = 3;
    float lastTime = 1, bulletSize = 1, bulletWidth = 1, damageRadius = 1;
    int targetCount = 1;
    Vec3 moveDir;
    Ref<Body> rigibody;
    WeaponDamageType thisWeaponDamageType = WeaponDamageType::Gun;
    WeaponType thisWeaponType = WeaponType::Bullet;
    Ref<AudioClip> hitSound;  ///< A crowd that is hit at once sounds once.

    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    /// What a contact does.
    virtual void HitMonster(Monster& monster) { MonsterStateChange(monster); }
    /// One hit: the damage, its credit, the relics that answer to it, and the statuses.
    void MonsterStateChange(Monster& monster);
    /// Knocks the monster away from the shot.
    void MonsterPushed(Monster& monster) const;

    /// Sets the body's velocity along `moveDir`.
    void MoveBase(float speedMultiplier = 1);
    /// Swings the shot's up axis that share of the way round to a direction.
    void TurnToward(Vec2 dir, float share);

    void SetMoveDir(Vec3 dir) { moveDir = dir; }
    void SetMoveSpeed(float speed) { moveSpeed = speed; }
    void SetDamageValue(float value) { damageValue = value; }
    void SetLastTime(float time) { lastTime = time; }
    /// Scales the node too.
    void SetSize(float size);

protected:
    /// A hit, with an effect from that pool at the monster's centre.
    void HitShowing(Monster& monster, Ref<ItemPool> effects);
    /// A unit vector along x, to the side that `dir` leans to; zero if it leans to neither.
    static Vec3 Levelled(Vec2 dir) { return {glm::sign(dir.x), 0, 0}; }

private:
    void RunRelics(Monster& monster) const;
    void MonsterHittedCheckElectronicTransformer(Monster& monster) const;
    void RollStatuses();
    void InflictStatuses(Monster& monster) const;
    void SoundHit();

    double silentUntil = 0;
};

using WeaponDamageType = DamageBase::WeaponDamageType;
