/*
 * Steers the flying kinds by overriding a few of Monster's state methods and its start-up. Code
 * that picks a direction runs after Monster::OnStart, because that is what first measures
 * `dirToTank`. The zig-zagger and the dasher blend `currentDir` towards a goal by a fixed share on
 * each step, so their turns come out as curves.
 */
#include "game/monsters/kinds/fliers.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"

COMPONENT(MonsterBrokenLineMove, Monster, FIELDS(left, restTimer));
COMPONENT(MonsterDash, Monster, FIELDS(dashTimer));
COMPONENT(MonsterGliding, Monster, FIELDS(setDir));
COMPONENT(MonsterInvisible, Monster);
COMPONENT(MonsterMosquito, Monster);

namespace {

constexpr float steering = 0.05f;  // The share of a turn that one step makes.
constexpr float legLength = 3;
constexpr float lowestFlight = 0.5f;  // A zig-zagger rises when it comes down to this height.

}  // namespace

void MonsterBrokenLineMove::OnStart() {
    Monster::OnStart();
    left = Random::Value() > 0.5f;
    GetTargetPos();
    thisMonsterEnum = MonsterEnum::MoveToTargetPos;
    currentDir = {};
    restTimer = Random::Int(0, 3);
}

void MonsterBrokenLineMove::GetTargetPos() {
    // A sidestep of 0.2 on a unit vector turns the leg about 11 degrees off the straight line to
    // the truck.
    const Vec3 aside = Perpendicular(dirToTank) * (left ? 0.2f : -0.2f);
    targetPos = Position() + Normalized(dirToTank + aside) * legLength;
    // A leg must end where it can fly: below that height it would hover over the end for ever.
    targetPos.y = std::max(targetPos.y, lowestFlight);
    left = !left;
}

void MonsterBrokenLineMove::MoveToTargetPos() {
    targetDir = Normalized(targetPos - Position());
    currentDir = Lerp(currentDir, targetDir, steering);
    if (restTimer > 0) MoveWithNormalSpeed(currentDir);
    if (Distance(Position(), targetPos) < 0.25f) GetTargetPos();
    EnterAttackIfInReach();
    restTimer += Time::Delta();
    // Moving takes the timer from 0 to 3 and resting from -1 to 0. `currentDir` goes on turning
    // during the rest.
    if (restTimer > 3) restTimer = -1;
    if (Position().y <= lowestFlight) Rise(moveSpeed);
}

void MonsterDash::MoveToTank() {
    targetPos = Position() + dirToTank * legLength;
    dashTimer += Time::Delta();
    if (dashTimer > 3) dashTimer = 0;
    const bool dashing = dashTimer < 0.5f && Distance(Position(), targetPos) > 0.25f;
    if (dashing) targetDir = targetPos - Position();
    // `targetDir` is `legLength` long here, not 1, so a dash builds up towards 3 * 0.35 = 1.05
    // times normal speed. Between dashes the blend towards zero lets it coast to a stop.
    currentDir = Lerp(currentDir, dashing ? targetDir : Vec3(), steering);
    fixSpeedWithScaling = !dashing;
    MoveWithNormalSpeed(currentDir * 0.35f);
    EnterAttackIfInReach();
}

void MonsterGliding::OnStart() {
    Monster::OnStart();
    After(0.1f, &MonsterGliding::SetGlidingByPos);
}

void MonsterGliding::SetGlidingDir(bool left) {
    // MonsterMother picks the side right after spawning a glider, so the delayed SetGlidingByPos
    // then changes nothing.
    if (!std::exchange(setDir, true)) glidingDir = Perpendicular(dirToTank) * (left ? 1.f : -1.f);
}

void MonsterInvisible::OnStart() {
    Monster::OnStart();
    Get<CircleCollider>()->SetEnabled(false);
    Tint(Color::white.WithAlpha(0.25f));
}

void MonsterInvisible::EnterAttackState() {
    Monster::EnterAttackState();
    Get<CircleCollider>()->SetEnabled(true);
    Tint(Color::white);
}

void MonsterMosquito::OnStart() {
    Monster::OnStart();
    SetPosition({Position().x, Random::Real(1, 3), 0});
}

void MonsterMosquito::MoveToTank() {
    // The change lasts until the next step measures `dirToTank` anew. Ten units out, a mosquito at
    // height 6 drops straight down and one at height 2 flies level.
    if (distanceToTank > 5) dirToTank = Position().y > 5 ? Axis::down : Axis::right * Sign(dirToTank.x);
    Monster::MoveToTank();
}
