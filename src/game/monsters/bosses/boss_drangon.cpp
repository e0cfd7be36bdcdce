/*
 * Runs the three-headed boss as a timed cycle: idle, floating, one of three attacks, then idle
 * again. MonsterStateLogic adds to bossTimer and calls the current state's step, which acts once
 * the timer passes its thresholds. ChooseAttack prepares what the attack steps rely on: the timer,
 * the one-shot flags, the hover point and the open eye. The laser and the sweep share one
 * attackRangeDisplay, which Dead also discards. The heads and the beam are separate components at
 * the end.
 */
#include "game/monsters/bosses/boss_drangon.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/platform/steam_achievements.h"
#include "game/monsters/kinds/fliers.h"
#include "game/monsters/monster_manager.h"
#include "game/truck/body/shields.h"

COMPONENT(BossDrangon, BossMonster,
          FIELDS(thisBossDrandonEnum, attackFloatingPos, headA, headB, headC, eyeA, eyeB, eyeC, laserHitTargetPos,
                 attackRangeDisplay, attackReady, animatorHeadA, animatorHeadB));
COMPONENT(BoneDrangonHead, Component, FIELDS(damageValue));
COMPONENT(BossDrangonEyeLaser, Component, FIELDS(laserHitTargetPos, laserLine));

namespace {

using State = BossDrangon::BossDrangonEnum;

constexpr float eyeTime = 0.35f;
// A shut eye is squashed to a tenth of its open height, leaving a slit.
constexpr Vec3 eyeOpen{0.5f, 0.5f, 0.5f}, eyeShut{0.5f, 0.05f, 0.5f};
constexpr float hoverHeight = 7;
constexpr int minionCount = 6;
// Each minion gets a twentieth of the boss's full life: 1000 gives 50.
constexpr float minionShare = 0.05f;

bool InTutorial() { return SceneName() == "Open"; }

}  // namespace

void BossDrangon::OnStart() {
    Monster::OnStart();
    CloseAllEyes();
    // The tutorial boss starts 10 units higher and comes down through its idle movement.
    if (InTutorial()) node->Move(Axis::up * 10.f);
    lifeSliderOffset = 5;
    BeginFight("Audio/Boss/dragonRoar");
}

void BossDrangon::MonsterStateLogic() {
    bossTimer += Time::Delta();
    switch (thisBossDrandonEnum) {
        case State::Idle:
            MoveToPos(TruckPosition() + Axis::up * hoverHeight);
            // Three seconds here and two in Float put about five seconds of hovering between
            // attacks.
            if (bossTimer > 3) Enter(thisBossDrandonEnum, State::Floating);
            return;
        case State::Floating: return Float();
        case State::AttackA: return AttackA();
        case State::AttackB: return AttackB();
        case State::AttackC: return AttackC();
    }
}

void BossDrangon::Float() {
    MoveToPos(TruckPosition() + Axis::up * hoverHeight);
    if (bossTimer <= 2) return;
    bossTimer = 0;
    // A roll of 0 makes the tutorial fight use the laser each time.
    ChooseAttack(InTutorial() ? 0 : Random::Value());
}

// Sets up the chosen attack. A roll of 0.5 picks the sweep; a roll of exactly 1 leaves the state
// as it was with its timer at 0, so Float hovers for two more seconds and rolls again.
void BossDrangon::ChooseAttack(float roll) {
    const Vec3 truck = TruckPosition();
    bossTimer = 0;
    attackDone = false;
    if (roll < 0.33f) {
        thisBossDrandonEnum = State::AttackA;
        attackFloatingPos = truck + Axis::up * 5.f;
        // The aim is fixed now, so a truck that drives on can leave the target area before the
        // beam fires.
        laserHitTargetPos = truck;
        OpenEye(eyeA);
        // The laser needs two one-shot flags, this one for the telegraph and attackDone for the
        // beam.
        attackReady = false;
    } else if (roll < 0.66f) {
        thisBossDrandonEnum = State::AttackB;
        attackFloatingPos = truck + Axis::up * 2.f;
        OpenEye(eyeB);
    } else if (roll < 1) {
        thisBossDrandonEnum = State::AttackC;
        attackFloatingPos = truck + Axis::up * 10.f;
        OpenEye(eyeC);
        Trigger("attack");
    }
}

// The eye laser: the telegraph at half a second, the beam and its damage at one and a half (this step's timer runs
// at twice the speed), and rest from four and a half.
void BossDrangon::AttackA() {
    MoveToPos(attackFloatingPos);
    // The time test must stand first: the exchange marks the telegraph as shown, and would use up
    // the flag too early if it ran before the timer was due.
    if (bossTimer > 1 && !std::exchange(attackReady, true)) {
        // Raised by one unit, a box 2 high stands on the aimed point and reaches 2 above it, with
        // 2 to each side.
        BossAttackRangeDisplay::Replace(attackRangeDisplay, laserHitTargetPos + Axis::up, {4, 2});
        if (animatorHeadA) animatorHeadA->Trigger("attack");
        AudioManager::instance->PlayClip("Audio/Boss/laserCharge");
    }
    // The second addition in the same step, after the one in MonsterStateLogic; the thresholds
    // here count on both.
    bossTimer += Time::Delta();
    if (bossTimer > 3 && !std::exchange(attackDone, true)) {
        Log("attack a ");
        const auto laser = Spawn<BossDrangonEyeLaser>("MonsterBullets/bossDrangonEyeLaser", headA->Position());
        // The beam's OnStart draws to this point, so it has to be set before that runs.
        laser->laserHitTargetPos = laserHitTargetPos;
        if (attackRangeDisplay) {
            // Must precede DamagePoint, which reads the duration when it schedules the display's
            // removal.
            attackRangeDisplay->SetLastTime(1);
            attackRangeDisplay->DamagePoint();
        }
    }
    if (bossTimer > 9) BackToIdle();
}

// The sweep: the outline shows where the heads will pass; only the heads themselves hurt.
void BossDrangon::AttackB() {
    // The display doubles as the one-shot flag: once it exists, the triggers and the roar do not
    // repeat.
    if (bossTimer < 1 && !attackRangeDisplay) {
        // Centred at height 2 and 4 high, the outline runs from the ground line at 0 up to 4, and
        // 6 to each side of the hover point.
        attackRangeDisplay = BossAttackRangeDisplay::Box({attackFloatingPos.x, 2, 0}, {12, 4});
        if (animatorHeadB) animatorHeadB->Trigger("attack");
        Trigger("sweep");
        AudioManager::instance->PlayClip("Audio/Boss/dragonRoar");
    }
    if (bossTimer < 2) {
        MoveToPos(attackFloatingPos);
    } else if (bossTimer < 7) {
        // From two to seven seconds the body holds its place while the sweep plays; attackDone
        // here just makes the outline vanish once.
        if (!std::exchange(attackDone, true)) BossAttackRangeDisplay::Discard(attackRangeDisplay);
    } else {
        BackToIdle();
    }
}

void BossDrangon::AttackC() {
    MoveToPos(attackFloatingPos);
    if (bossTimer > 1 && !std::exchange(attackDone, true)) {
        AudioManager::instance->PlayClip("Audio/Boss/cast");
        MonsterManager& waves = *MonsterManager::instance;
        // The minions appear scattered around the third head and are enlisted with the monster
        // manager, so they join its waves.
        for (int i = 0; i < minionCount; ++i) {
            const Vec3 at = headC->Position() + Vec3(Random::Spread(1), Random::Spread(1), 0);
            const auto minion = Spawn<MonsterDash>("Monsters/monsterDash", at, waves.node);
            minion->lifeMax = lifeMax * minionShare;
            minion->attackRange = 1;
            minion->moveSpeed = 5;
            waves.Enlist(minion);
        }
    }
    if (bossTimer > 8) BackToIdle();
}

void BossDrangon::BackToIdle() {
    Enter(thisBossDrandonEnum, State::Idle);
    CloseAllEyes();
}

void BossDrangon::CloseAllEyes() {
    for (auto eye : {eyeA, eyeB, eyeC}) {
        if (eye) TweenScale(eye, eyeShut, eyeTime);
    }
}

void BossDrangon::OpenEye(Ref<Node> eye) {
    if (eye) TweenScale(eye, eyeOpen, eyeTime);
}

// Movement stops within one unit of the goal, so callers must not wait for an exact arrival.
void BossDrangon::MoveToPos(Vec3 pos) {
    if (Distance(Position(), pos) > 1) SetPosition(Lerp(Position(), pos, 0.05f));
}

void BossDrangon::Dead() {
    // Keeps a repeated call from reporting the kill twice.
    if (dead) return;
    Monster::Dead();
    // The telegraph is spawned without the boss as its parent, so it has to be removed separately.
    BossAttackRangeDisplay::Discard(attackRangeDisplay);
    Report(&SteamAchievements::KillDrangonBossEvent);
}

void BoneDrangonHead::OnTriggerEnter(Collider& other) {
    if (other.Get<TrunkShield>()) Monster::HurtTruck(damageValue, Position());
}

void BossDrangonEyeLaser::OnStart() {
    // The line's points are local to the beam's node, so the start is the origin, at the head, and
    // the world target is converted.
    laserLine->points = {Vec3(), node->ToLocal(laserHitTargetPos)};
    AudioManager::instance->PlayClip("Audio/Boss/beam");
    node->DestroyAfter(1);
}
