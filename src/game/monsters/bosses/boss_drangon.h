#pragma once

#include "game/monsters/bosses/boss_frame.h"

class BossAttackRangeDisplay;
class LineRenderer;

/// A three-headed flier. It hovers over the truck and, every few seconds, opens one of its eyes for an attack: an eye
/// laser on where the truck stood (A), a sweep of its bony heads through the truck (B), or six darting minions (C).
class BossDrangon : public BossMonster {
public:
    enum class BossDrangonEnum { Idle, Floating, AttackA, AttackB, AttackC };

    BossDrangonEnum thisBossDrandonEnum = BossDrangonEnum::Idle;
    Vec3 attackFloatingPos;
    Ref<Node> headA, headB, headC;
    Ref<Node> eyeA, eyeB, eyeC;
    Vec3 laserHitTargetPos;
    Ref<BossAttackRangeDisplay> attackRangeDisplay;
    bool attackReady = false;
    Ref<Animator> animatorHeadA, animatorHeadB;

    void OnStart() override;
    void MonsterStateLogic() override;
    void Dead() override;

    void CloseAllEyes();
    void OpenEye(Ref<Node> eye);
    /// A twentieth of the way there on each step, unless it is within a unit.
    void MoveToPos(Vec3 pos);
    /// Below 0.33 the laser, below 0.66 the sweep, below 1 the minions; 1 itself chooses nothing.
    void ChooseAttack(float roll);

private:
    void Float();
    void AttackA();
    void AttackB();
    void AttackC();
    void BackToIdle();
};

/// A bony head of the Drangon: it hurts the truck when it meets the shield during a wave.
class BoneDrangonHead : public Component {
public:
    float damageValue = 5;

    void OnTriggerEnter(Collider& other) override;
};

/// The beam of the Drangon's eye, for one second. The telegraph under it deals the damage.
class BossDrangonEyeLaser : public Component {
public:
    Vec3 laserHitTargetPos;
    Ref<LineRenderer> laserLine;

    void OnStart() override;
};
