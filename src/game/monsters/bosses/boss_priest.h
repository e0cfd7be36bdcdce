#pragma once

#include "game/monsters/bosses/boss_frame.h"

class BossAttackRangeDisplay;
class BossPriestLaserBullet;
class LineRenderer;
class Sprite;

/// A floating caster. It rises, drifts in until the truck is within its reach, then either fires a laser along a
/// telegraphed strip or summons four small monsters into the wave, and backs away before the next round.
class BossPriest : public BossMonster {
public:
    enum class PriestState { Idle, MoveToPlayer, MovingAway, Shooting, Summoning };

    PriestState thisPriestState = PriestState::Idle;
    bool damageWork = false;
    Ref<BossPriestLaserBullet> bossPriestLaserBullet;
    Ref<Sprite> childSprite;  ///< Worn by the monsters it summons.

    void OnStart() override;
    void MonsterStateLogic() override;
    void Dead() override;

    void Shoot();
    void Summon();
    /// Stops to fire its laser, or to summon.
    void ChooseAttack(bool shoot);

private:
    void Shooting();
    void Summoning();
    void MoveAway();
};

/// The priest's beam, from where it was cast to where the truck then stood, over a 9 x 2 telegraph there.
class BossPriestLaserBullet : public Component {
public:
    Ref<LineRenderer> line;
    Vec3 targetPos;
    Ref<BossAttackRangeDisplay> bossAttackRangeDisplay;

    void OnStart() override;
    void DamagePoint();
};
