/*
 * Runs a ground boss and, in a second component, the legs drawn under it. The boss's states share
 * bossTimer, which advances at bossSpeedMultiplier, and Choose fixes attackPoint before either
 * attack, so telegraph, movement and damage agree on one place. Both attacks end in RunBack, which
 * leads to Idle and the next choice. The leg component reads the body's position on each frame,
 * keeps a heading for every foot and eases the feet toward it; its own state decides when the
 * headings change.
 */
#include "game/monsters/bosses/boss_spider.h"

#include "engine/anim/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/bgm_player_manager.h"
#include "game/core/camera/main_cam.h"
#include "game/core/platform/steam_achievements.h"

COMPONENT(BossSpider, BossMonster,
          FIELDS(thisBossSpiderState, bossSpeedMultiplier, monsterPosYIdle, attackPoint, dir, jumpBeginPos,
                 jumpHeightCurve, jumpHeightMultiplier, attackRangeDisplay, attackReady, jumpLanded, falling,
                 spiderRoot),
          OPERATIONS(BossMeleeAttack, AttackClipPlay));
COMPONENT(BossSpiderAnimator, Component,
          FIELDS(thisSpiderState, legA, legB, legC, legD, legATargetPos, legBTargetPos, legCTargetPos, legDTargetPos,
                 legAPos, legBPos, legCPos, legDPos, movingTimer, leftFoot, legLines, hipSpread, kneeHeight),
          OPERATIONS(MeleeBegin, MeleeOver, JumpBegin, JumpOver, LegsOffset, LeftFoot, RightFoot));

namespace {

using State = BossSpider::BossSpiderState;

constexpr float rootScale = 3.8f;
constexpr float strikeReach = 1.5f;  // Along x, from the point beside the truck.

}  // namespace

void BossSpider::OnCreate() {
    Monster::OnCreate();
    animator = Get<Animator>();
}

void BossSpider::OnStart() {
    Monster::OnStart();
    const Vec3 truck = TruckPosition();
    SetPosition(truck + Vec3(35, 2, 0));
    // It leaps in onto where the truck stood.
    attackPoint = {truck.x, monsterPosYIdle, truck.z};
    Enter(thisBossSpiderState, State::Jump);
    UpdateRotation();
    BeginFight("Audio/Boss/spiderRoar");
    BGMPlayerManager::instance->PlayBossFightClip();
}

void BossSpider::MonsterStateLogic() {
    // Scaling the clock scales every threshold below: at a multiplier of 2, the strike due at 5
    // lands after 2.5 real seconds. Movement speed is not scaled here.
    bossTimer += Time::Delta() * bossSpeedMultiplier;
    switch (thisBossSpiderState) {
        case State::Fall:
            Rise(-10);
            if (Position().y <= 2) Enter(thisBossSpiderState, State::Idle);
            return;
        case State::Idle:
            if (bossTimer > 3) Choose(Random::Chance(0.5f));
            return;
        case State::RunToAttackPoint: return RunToAttackPoint();
        case State::MeleeAttack: return Strike();
        case State::RunBack: return RunBack();
        case State::Jump: return Leap();
    }
}

void BossSpider::Choose(bool melee) {
    // Both attacks latch their telegraph with attackReady, so it is cleared for either choice. The
    // melee branch leaves attackDone to RunToAttackPoint, which clears it on arrival.
    attackReady = false;
    const Vec3 truck = TruckPosition();
    if (melee) {
        Enter(thisBossSpiderState, State::RunToAttackPoint);
        // The point lies 3 from the truck on the spider's own side. With the truck at 10 and the
        // spider at 20 it is 13, and the run stops once the spider is within 1.5 of it, near 14.5.
        attackPoint = {truck.x + 3 * SideSpeed(), Position().y, truck.z};
        SetParameter("speed", attackPoint.x > Position().x ? 1 : -1);
    } else {
        Enter(thisBossSpiderState, State::Jump);
        attackPoint = {truck.x, Position().y, truck.z};
        attackDone = falling = false;
    }
}

void BossSpider::RunToAttackPoint() {
    UpdateRotation();
    if (std::abs(attackPoint.x - Position().x) > strikeReach) {
        dir = Axis::right * Sign(attackPoint.x - Position().x);
        MoveWithNormalSpeed(dir);
        SetParameter("speed", 1);
    } else {
        Enter(thisBossSpiderState, State::MeleeAttack);
        attackDone = false;
        SetParameter("speed", 0);
    }
}

void BossSpider::Strike() {
    if (bossTimer > 2 && !std::exchange(attackReady, true)) {
        // The telegraph goes up at 2 and the blow falls at 5. It is placed at attackPoint rather
        // than at the spider, which may have stopped up to 1.5 short.
        BossAttackRangeDisplay::Replace(attackRangeDisplay, {attackPoint.x, 1, 0}, {3, 2});
        Trigger("meleeAttack");
    }
    if (bossTimer > 5 && !std::exchange(attackDone, true)) BossMeleeAttack();
    if (bossTimer > 10) BeginRunBack();
}

void BossSpider::BossMeleeAttack() {
    // The blow is dealt through the telegraph, so without one there is neither damage nor effect.
    if (!attackRangeDisplay) return;
    attackRangeDisplay->DamagePoint();
    Spawn("Effects/bossAttackEffect", attackRangeDisplay->Position());
    AudioManager::instance->PlayClip("Audio/SpiderAttack/bossSpiderSwing");
}

void BossSpider::BeginRunBack() {
    Enter(thisBossSpiderState, State::RunBack);
    SetParameter("speed", SideSpeed());
}

void BossSpider::RunBack() {
    UpdateRotation();
    SetParameter("speed", -1);
    // The run leads away from the truck, to the right when the two are level, while UpdateRotation
    // goes on turning the spider by the truck's side.
    dir = Axis::right * (Position().x >= TruckPosition().x ? 1.f : -1.f);
    MoveWithNormalSpeed(dir);
    if (bossTimer > 2) {
        Enter(thisBossSpiderState, State::Idle);
        SetParameter("speed", 0);
    }
}

// Plays the whole leap on one clock: telegraph after 1, take-off after 3, the falling animation
// after 4, landing after 5 and the run back after 7. The target was fixed on entry, so the truck
// has until the landing to move off it.
void BossSpider::Leap() {
    if (bossTimer > 1 && !std::exchange(attackReady, true)) {
        BossAttackRangeDisplay::Replace(attackRangeDisplay, {attackPoint.x, 1, 0}, {4, 2});
        Trigger("jumpReady");
    }
    if (bossTimer <= 3) return;
    if (!std::exchange(attackDone, true)) {
        // The start is taken at take-off, because the path below is interpolated from it on each
        // tick.
        jumpBeginPos = Position();
        jumpLanded = false;
        UpdateRotation();
        Trigger("jumpUp");
        AudioManager::instance->PlayClip("Audio/Boss/leap");
    }
    if (bossTimer > 4 && !std::exchange(falling, true)) Trigger("jumpDown");
    if (bossTimer < 5) {
        // The flight lasts 2 on the boss's clock, hence the half. From x 35 to a target at 0, time
        // 4 gives progress 0.5 and x 17.5, with the height read from the curve at the same 0.5.
        const float progress = (bossTimer - 3) * 0.5f;
        SetPosition({jumpBeginPos.x + std::clamp(progress, 0.f, 1.f) * (attackPoint.x - jumpBeginPos.x),
                     jumpHeightCurve.Evaluate(progress) * jumpHeightMultiplier + monsterPosYIdle, 0});
    }
    if (bossTimer > 5 && !std::exchange(jumpLanded, true)) Land();
    if (bossTimer > 7) BeginRunBack();
}

void BossSpider::Land() {
    // The last tick in flight may stop short of progress 1, so the landing sets the exact end
    // point before the damage is dealt.
    SetPosition({attackPoint.x, jumpHeightCurve.Evaluate(1) * jumpHeightMultiplier + monsterPosYIdle, 0});
    Trigger("land");
    if (attackRangeDisplay) {
        attackRangeDisplay->DamagePoint();
        Spawn("Effects/bossAttackEffect", attackRangeDisplay->Position());
    }
    AttackClipPlay();
    if (MainCam::instance) MainCam::instance->CameraShake();
}

void BossSpider::UpdateRotation() {
    // Turning is a mirror of the x scale, so all three axes must keep the size of 3.8 and only the
    // sign of x may change.
    spiderRoot->SetLocalScale({TruckPosition().x > Position().x ? -rootScale : rootScale, rootScale, rootScale});
}

void BossSpider::AttackClipPlay() { AudioManager::instance->PlayClip("Audio/SpiderAttack/spiderAttackB"); }

void BossSpider::Dead() {
    if (dead) return;
    Monster::Dead();
    // Removes a telegraph whose attack will no longer come.
    BossAttackRangeDisplay::Discard(attackRangeDisplay);
    Report(&SteamAchievements::KillSpiderBossEvent);
}

// The legs

void BossSpiderAnimator::OnStart() {
    // The footing must be found first, as both foot methods read the target positions.
    FindFooting();
    LeftFoot();
    RightFoot();
}

void BossSpiderAnimator::FindFooting() {
    const float x = Position().x;
    legATargetPos = {x - 2, 0, 0};
    legBTargetPos = {x - 1, 0, 0};
    legCTargetPos = {x + 1, 0, 0};
    legDTargetPos = {x + 2, 0, 0};
}

void BossSpiderAnimator::OnFrame() {
    FindFooting();
    const Vec3 body = Position();
    const float x = body.x;
    if (thisSpiderState == SpiderState::Jumping) {
        const float y = body.y - 1;
        legAPos = {x - 2, y, 0};
        legBPos = {x - 1, y, 0};
        legCPos = {x + 1, y, 0};
        legDPos = {x + 2, y, 0};
    } else if (thisSpiderState == SpiderState::Moving) {
        // While walking, one pair of feet gets a new heading every 0.15 s, A and C in turn with B
        // and D; in between, headings stay where they were, so the feet look planted. Melee has no
        // branch here, which keeps the raised leg up until MeleeOver.
        movingTimer += Time::Delta();
        if (movingTimer > 0.15f) {
            movingTimer = 0;
            leftFoot ? LeftFoot() : RightFoot();
            leftFoot = !leftFoot;
        }
    }
    const std::pair<Ref<Node>, Vec3> legs[] = {{legA, legAPos}, {legB, legBPos}, {legC, legCPos}, {legD, legDPos}};
    // Each frame closes a tenth of the gap, so about 65 percent is covered after ten frames. The
    // pace therefore follows the frame rate.
    for (const auto& [leg, heading] : legs) leg->SetPosition(Lerp(leg->Position(), heading, 0.1f));
    DrawLegs();
}

void BossSpiderAnimator::DrawLegs() const {
    const Ref<Node> feet[] = {legA, legB, legC, legD};
    const Vec3 body = Position();
    for (size_t i = 0; i < legLines.size() && i < std::size(feet); ++i) {
        const float side = i < 2 ? -1.f : 1.f;
        // The outer legs start at the full hip spread and the inner ones at half: with the body at
        // x 10 and a spread of 0.6, the hips are at 9.4, 9.7, 10.3 and 10.6.
        const Vec3 hip = body + Vec3(side * hipSpread * (i == 0 || i == 3 ? 1.f : 0.5f), 0, 0);
        const Vec3 foot = feet[i]->Position();
        // The knee is the midpoint of hip and foot, pushed outward and up so that the leg bends
        // away from the body.
        const Vec3 knee = (hip + foot) / 2.f + Vec3(side * 1.2f, kneeHeight, 0);
        legLines[i]->points = {hip, knee, foot};
    }
}

void BossSpiderAnimator::MeleeBegin() {
    thisSpiderState = SpiderState::Melee;
    // The leg on the truck's side goes up.
    if (const auto spider = Get<BossSpider>(); spider && !spider->inTruckRight()) {
        legDPos = Position() + Vec3(3, 3, 0);
    } else {
        legAPos = Position() + Vec3(-3, 3, 0);
    }
}

void BossSpiderAnimator::JumpOver() {
    // Jumping left the headings in the air, so both pairs are put back on the ground at once
    // instead of waiting for their turns.
    LeftFoot();
    RightFoot();
    thisSpiderState = SpiderState::Moving;
}

void BossSpiderAnimator::LegsOffset() {
    legBPos = legBTargetPos + Vec3(1, 0, 0);
    legDPos = legDTargetPos + Vec3(1, 0, 0);
}

void BossSpiderAnimator::LeftFoot() {
    legAPos = legATargetPos + Vec3(-0.5f, 0, 0);
    legCPos = legCTargetPos + Vec3(-0.5f, 0, 0);
}

void BossSpiderAnimator::RightFoot() {
    legBPos = legBTargetPos + Vec3(0.5f, 0, 0);
    legDPos = legDTargetPos + Vec3(0.5f, 0, 0);
}
