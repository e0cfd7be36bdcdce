#pragma once

// The kinds that burst, breed or refuse to die.

#include "game/monsters/monster.h"

/// Swells for two seconds beside the truck, then blows up.
class MonsterBomb : public Monster {
public:
    void Attack() override;
    void Explosion();
};

/// Each attack hatches two gliders as tough as herself.
class MonsterMother : public Monster {
public:
    void AttackPoint() override { SummonMonsters(); }
    void SummonMonsters();
};

/// Buds a smaller copy, at full life, the first time it is badly hurt.
class MonsterSplit : public Monster {
public:
    bool canSplit = false;
    Ref<MonsterSplit> monsterSplit;  ///< The copy.

    void Hitted(float damageValue) override;
    void Split();
    Routine SplitOverIE();
};

/// A training dummy: it stays where it is, and comes back six seconds after each death.
class MonsterFloatingDamageTest : public Monster {
public:
    Vec3 startPos;

    void OnStart() override;
    void MoveToTank() override {}
    void Dead() override;
    void Rebirth();
};
