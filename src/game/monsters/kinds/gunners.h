#pragma once

// The kinds that attack from a distance.

#include "game/monsters/monster.h"

class MonsterShooter : public Monster {
public:
    int singleShootBulletCount = 1;

    void AttackPoint() override { SpawnMonsterBullets(singleShootBulletCount); }
};

/// Fires twice, then crosses to the truck's other side.
class MonsterShooterMoveHorizontal : public Monster {
public:
    int attackTime = 0;  ///< Shots since it last crossed.

    void AttackPoint() override;
    void ChangeTargetPos();
};

/// A walker that spits from the top of a long neck.
class MonsterGiraffe : public Monster {
public:
    void AttackPoint() override { SpawnMonsterBullet(); }

private:
    Vec3 Muzzle() const override { return Position() + Vec3(SideOfTruck(), 1.95f, 0); }
};

class MonsterLaserWalker : public Monster {
public:
    void AttackPoint() override;
};

class MonsterThrower : public Monster {
public:
    void AttackPoint() override;
};
