#pragma once

#include "game/monsters/bosses/boss_frame.h"

class BossAttackRangeDisplay;
class BossWormEyeLaser;
class LineRenderer;

/// A burrower. It lurks 10 under the truck, bursts out through a telegraphed column, sweeps its eye's beam along a
/// telegraphed strip beside it, and drills back down. Weapons find it only while it is out of the ground.
class BossWorm : public BossMonster {
public:
    enum class BossWormState { Idle, DrillOut, Shooting, DrillIn };

    BossWormState thisBossWormState = BossWormState::Idle;
    bool drillOut = false;
    bool shootingRight = false;
    bool damagePoint = false;
    Ref<BossAttackRangeDisplay> attackRangeDisplay;

    void OnStart() override;
    void MonsterStateLogic() override;
    void MonsterScaling() override {}
    /// Killed under the ground, it comes up to die, so that its loot lies where it can be taken.
    void Dead() override;

private:
    void Burrow();
    void BurstOut();
    void Shoot();
    void DrillBackIn();
    /// Whether weapons may find it.
    void Expose(bool out);

    Ref<BossWormEyeLaser> laser;
};

/// The worm's beam: it sweeps 12 along the ground in a second, then sets off the strip's damage.
class BossWormEyeLaser : public Component {
public:
    Vec3 laserPosA, laserPosB, hitPos;
    float timer = 0;
    Ref<LineRenderer> laserLine;
    bool goingRight = false;
    Ref<BossAttackRangeDisplay> rangeDisplay;

    void OnStart() override;
    void OnStep() override;
};

/// Swings the worm's head: it stands up at rest and circles while it swings. Its animations call the operations.
class BossWormAnimator : public Component {
public:
    enum class bossWormStateEnum { Idle, Swing, Shooting };

    Ref<Node> headTailBone;
    float swingTimer = 0;
    bossWormStateEnum thisBossWormState = bossWormStateEnum::Idle;

    void OnFrame() override;

    void SwingBegin() { thisBossWormState = bossWormStateEnum::Swing; }
    void SwingOver() { thisBossWormState = bossWormStateEnum::Idle; }
    void DrillIn() { thisBossWormState = bossWormStateEnum::Idle; }
};
