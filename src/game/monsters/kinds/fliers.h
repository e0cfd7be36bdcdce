#pragma once

// The kinds that fly in to bite, each along a path of its own. A plain Monster flies straight.

#include "game/monsters/monster.h"

/// Zig-zags for three seconds, then rests for one.
class MonsterBrokenLineMove : public Monster {
public:
    bool left = false;    ///< The side of the next leg.
    float restTimer = 0;  ///< It moves while this is above 0.

    void OnStart() override;
    void MoveToTargetPos() override;
    void GetTargetPos();
};

/// Darts for half a second in every three, whether it can see the truck or not.
class MonsterDash : public Monster {
public:
    float dashTimer = 0;

    void MoveToTank() override;
};

/// Sets off sideways and curves in.
class MonsterGliding : public Monster {
public:
    bool setDir = false;

    void OnStart() override;
    void SetGlidingByPos() { SetGlidingDir(inTruckRight()); }
    /// Only the first call counts.
    void SetGlidingDir(bool left);
};

/// Faint, and open to no shot, until its first attack.
class MonsterInvisible : public Monster {
public:
    void OnStart() override;
    void EnterAttackState() override;
};

/// Comes in low and level.
class MonsterMosquito : public Monster {
public:
    void OnStart() override;
    void MoveToTank() override;
};
