#pragma once

// The kinds that come along the ground to bite.

#include "game/monsters/monster.h"

class MonsterWalker : public Monster {};

/// Hops and rests in turn, and attacks only from the ground.
class MonsterFrog : public Monster {
public:
    Curve jumpHeightCurve;  ///< Over `jumpTimer`.
    float jumpSpeed = 1;
    float jumpTimer = 0;  ///< Below 0 it rests; up to 1.1 it is in the air.

    void OnStart() override;
    void MonsterScaling() override {}
    void MoveToTank() override;
};

/// Leaps at the truck, bites once, and rides it from then on.
class MonsterJumper : public Monster {
public:
    bool beginJump = false;
    Vec3 jumpVelocity;  ///< In multiples of its speed.

    void ExitAttackState() override;
    void WalkingToTank() override;

private:
    void Cling();
};
