#pragma once

// The shots that fly straight, along their up axis.

#include "game/truck/shots/damage_base.h"

/// The gun's. It comes from a pool, and goes back at its first monster or at the ground.
class Bullet : public DamageBase {
public:
    bool working = false;  ///< It has not hit anything yet.

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void HitMonster(Monster& monster) override;

    void ClearTrail();
    /// Sends it off; turn it first.
    void SetSpeed();

private:
    void Burst();
};

/// Pierces everything, and skims along the ground once it gets there.
class SniperBullet : public DamageBase {
public:
    bool velocityFixed = false;

    void OnStart() override;
    void OnStep() override;
    void HitMonster(Monster& monster) override;
};

/// Stops at its first monster.
class TopGunBullet : public DamageBase {
public:
    Vec3 targetPos;

    void OnStart() override;
    void HitMonster(Monster& monster) override;
};
