#pragma once

#include "engine/base/curve.h"
#include "game/monsters/bosses/boss_frame.h"

class BossAttackRangeDisplay;
class LineRenderer;

/// A great ground spider. It comes in with a long leap from the right, then, at random, runs up beside the truck to
/// strike with a raised leg or leaps onto where the truck stands, running back a little after each. All its timings
/// run at `bossSpeedMultiplier`.
class BossSpider : public BossMonster {
public:
    enum class BossSpiderState { Fall, Idle, RunToAttackPoint, MeleeAttack, RunBack, Jump };

    BossSpiderState thisBossSpiderState = BossSpiderState::Idle;
    float bossSpeedMultiplier = 1;
    float monsterPosYIdle = 0;  ///< The height of its body over the ground: the template's.
    Vec3 attackPoint;
    Vec3 dir;
    Vec3 jumpBeginPos;
    Curve jumpHeightCurve;
    float jumpHeightMultiplier = 5;
    Ref<BossAttackRangeDisplay> attackRangeDisplay;
    bool attackReady = false;
    bool jumpLanded = false;
    bool falling = false;
    Ref<Node> spiderRoot;

    void OnCreate() override;
    void OnStart() override;
    void MonsterStateLogic() override;
    void MonsterScaling() override {}
    /// It turns by `spiderRoot`, while it runs.
    void MonsterRotationCheck() override {}
    void Dead() override;

    void UpdateRotation();
    void BossMeleeAttack();
    void AttackClipPlay();
    /// Runs up to strike beside the truck, or leaps onto it.
    void Choose(bool melee);

private:
    void RunToAttackPoint();
    void Strike();
    void BeginRunBack();
    void RunBack();
    void Leap();
    void Land();
    /// 1 when the spider is right of the truck, else -1.
    float SideSpeed() const { return inTruckRight() ? 1.f : -1.f; }
};

/// The spider's four legs, which find their footing each frame. Its animations call the operations by name.
class BossSpiderAnimator : public Component {
public:
    enum class SpiderState { Moving, Melee, Jumping };

    SpiderState thisSpiderState = SpiderState::Moving;
    Ref<Node> legA, legB, legC, legD;  ///< The feet, from left to right.
    Vec3 legATargetPos, legBTargetPos, legCTargetPos, legDTargetPos;
    Vec3 legAPos, legBPos, legCPos, legDPos;
    float movingTimer = 0;
    bool leftFoot = false;
    /// Drawn from the hips through a knee to each foot, in the order of the feet.
    std::vector<Ref<LineRenderer>> legLines;
    float hipSpread = 0.6f, kneeHeight = 1.6f;

    void OnStart() override;
    void OnFrame() override;

    void MeleeBegin();
    void MeleeOver() { thisSpiderState = SpiderState::Moving; }
    void JumpBegin() { thisSpiderState = SpiderState::Jumping; }
    void JumpOver();
    void LegsOffset();
    void LeftFoot();
    void RightFoot();

private:
    /// The resting points of the feet, on the ground under the body.
    void FindFooting();
    void DrawLegs() const;
};
