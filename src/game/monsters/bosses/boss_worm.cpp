/*
 * Runs a boss that attacks from below, in a fixed round of four states timed by bossTimer. Its
 * depth matters as much as the clock: the burst and the changes of exposure wait for a height to
 * be crossed. The telegraph held in attackRangeDisplay serves both attacks, first for the column
 * and then for the strip, which is passed on to the beam. The beam runs its own one-second sweep
 * and sets off the strip's damage itself. A separate component sways the head bone by its own
 * state.
 */
#include "game/monsters/bosses/boss_worm.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/platform/steam_achievements.h"

COMPONENT(BossWorm, BossMonster, FIELDS(thisBossWormState, drillOut, shootingRight, damagePoint, attackRangeDisplay));
COMPONENT(BossWormEyeLaser, Component,
          FIELDS(laserPosA, laserPosB, hitPos, timer, laserLine, goingRight, rangeDisplay));
COMPONENT(BossWormAnimator, Component, FIELDS(headTailBone, swingTimer, thisBossWormState),
          OPERATIONS(SwingBegin, SwingOver, DrillIn));

namespace {

using State = BossWorm::BossWormState;

constexpr float lurkDepth = -10;
constexpr float drillSpeed = 10;
constexpr float standHeight = 8;
constexpr float sweepLength = 12;

}  // namespace

void BossWorm::OnStart() {
    Monster::OnStart();
    animator = Get<Animator>();
    thisBossWormState = State::Idle;
    // Nothing can reach it before it first comes up.
    Expose(false);
    BeginFight("Audio/Boss/wormRoar");
}

void BossWorm::MonsterStateLogic() {
    bossTimer += Time::Delta();
    switch (thisBossWormState) {
        case State::Idle: return Burrow();
        case State::DrillOut: return BurstOut();
        case State::Shooting: return Shoot();
        case State::DrillIn: return DrillBackIn();
    }
}

void BossWorm::Burrow() {
    // Follows the truck on each tick until the telegraph goes up; from then on x stays fixed, so
    // the truck can drive off the spot.
    SetPosition({TruckPosition().x, lurkDepth, 0});
    if (bossTimer <= 2) return;
    Enter(thisBossWormState, State::DrillOut);
    damagePoint = false;
    BossAttackRangeDisplay::Replace(attackRangeDisplay, {Position().x, 2.5f, 0}, {8, 5});
    AudioManager::instance->PlayClip("Audio/Monster/burrow");
}

void BossWorm::BurstOut() {
    if (bossTimer > 1) drillOut = true;
    // The damage waits for the body to show, not for the clock. Rising from -10 at 10 a second
    // after the first second, it passes 1 at about 2.1 s and stops near 8 at about 2.8 s.
    if (Position().y > 1 && !std::exchange(damagePoint, true)) {
        if (attackRangeDisplay) attackRangeDisplay->DamagePoint();
        Spawn("Effects/bossAttackEffect", {Position().x, 0, 0});
        Trigger("drillOutOver");
        Expose(true);
        AudioManager::instance->PlayClip("Audio/Boss/wormRoar");
    }
    if (bossTimer > 1 && Position().y < standHeight) Rise(drillSpeed);
    if (bossTimer > 5) {
        Enter(thisBossWormState, State::Shooting);
        attackDone = false;
        // The side is chosen once and reused for the beam, so the sweep matches the strip even if
        // the truck crosses over. With the worm at x 10 facing right, the strip is centred on 16
        // and covers 10 to 22, just as the sweep does.
        shootingRight = TruckPosition().x > Position().x;
        const float side = shootingRight ? 1.f : -1.f;
        BossAttackRangeDisplay::Replace(attackRangeDisplay, {Position().x + 6 * side, 1.5f, 0}, {12, 3});
        Trigger("shoot");
    }
}

void BossWorm::Shoot() {
    if (bossTimer > 1 && !std::exchange(attackDone, true)) {
        laser = Spawn<BossWormEyeLaser>("MonsterBullets/bossWormEyeLaser", Position());
        laser->rangeDisplay = attackRangeDisplay;
        // This has to be set before the beam's OnStart, which reads it to choose the far end of
        // the sweep.
        laser->goingRight = shootingRight;
    }
    if (bossTimer > 5) {
        Enter(thisBossWormState, State::DrillIn);
        Trigger("shootingOver");
    }
}

void BossWorm::DrillBackIn() {
    if (bossTimer > 1) {
        // drillOut serves as the latch here: BurstOut sets it, and the first tick that takes it
        // back starts the dive.
        if (std::exchange(drillOut, false)) {
            Trigger("drillIn");
            AudioManager::instance->PlayClip("Audio/Monster/burrow");
        }
        if (Position().y < 0 && canBeHitted) Expose(false);
        // Sinking from 8 to -10 takes about 1.8 s, so the worm is fully down before Idle moves it
        // sideways under the truck.
        if (Position().y > lurkDepth) Rise(-drillSpeed);
    }
    if (bossTimer > 5) Enter(thisBossWormState, State::Idle);
}

void BossWorm::Expose(bool out) {
    // The hit flag, the collider and the life bar change together, so that the bar shows just
    // while the worm can be hit. A worm without a collider still gets the other two.
    canBeHitted = out;
    if (const auto hull = Get<Collider>()) hull->SetEnabled(out);
    out ? ShowLifeSlider() : HideLifeSlider();
}

void BossWorm::Dead() {
    if (dead) return;
    // The lift comes before the base death, so whatever that does at the worm's position happens
    // at ground level.
    if (Position().y < 0) SetPosition({Position().x, 0, 0});
    Monster::Dead();
    BossAttackRangeDisplay::Discard(attackRangeDisplay);
    // A sweep left running would still set off its damage when its second is up.
    if (laser) laser->node->Destroy();
    Report(&SteamAchievements::KillWormBossEvent);
}

void BossWormEyeLaser::OnStart() {
    laserPosA = {Position().x, 0, 0};
    laserPosB = {Position().x + (goingRight ? sweepLength : -sweepLength), 0, 0};
    hitPos = laserPosA;
    AudioManager::instance->PlayClip("Audio/Boss/beam");
}

void BossWormEyeLaser::OnStep() {
    timer += Time::Delta();
    // The sweep lasts one second, so the timer is itself the fraction covered: from x 10 to the
    // left, 0.5 s gives 4 on the way to -2.
    if (timer < 1) hitPos = laserPosA + (laserPosB - laserPosA) * timer;
    laserLine->points = {Position(), hitPos};
    if (timer > 1) {
        node->Destroy();
        if (rangeDisplay) rangeDisplay->DamagePoint();
    }
}

void BossWormAnimator::OnFrame() {
    Vec3 target;
    switch (thisBossWormState) {
        case bossWormStateEnum::Idle: target = Axis::up; break;
        case bossWormStateEnum::Swing:
            swingTimer += Time::Delta();
            // A circle of radius 1, with a full turn in about 6.3 s. The timer isn't reset between
            // swings, so the next one goes on from the angle where the last stopped.
            target = {std::cos(swingTimer), std::sin(swingTimer), 0};
            break;
        case bossWormStateEnum::Shooting: target = Axis::down; break;
    }
    // Easing by a tenth of the gap on each frame hides the jump in target when the state changes.
    headTailBone->SetLocalPosition(Lerp(headTailBone->LocalPosition(), target, 0.1f));
}
