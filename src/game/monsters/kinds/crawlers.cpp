/*
 * Gives two crawling kinds their own motion in place of Monster's: a frog driven by one looping
 * timer, and a jumper that walks until the truck is near, then leaps under its own gravity.
 */
#include "game/monsters/kinds/crawlers.h"

#include "engine/base/random.h"

COMPONENT(MonsterWalker, Monster);
COMPONENT(MonsterFrog, Monster, FIELDS(jumpHeightCurve, jumpSpeed, jumpTimer));
COMPONENT(MonsterJumper, Monster, FIELDS(beginJump, jumpVelocity));

void MonsterFrog::OnStart() {
    Monster::OnStart();
    jumpTimer = Random::Int(-3, 1);
}

void MonsterFrog::MoveToTank() {
    constexpr float sittingHeight = 0.6f;
    jumpTimer += Time::Delta() * jumpSpeed;
    // At a `jumpSpeed` of 1 a round lasts 4.1 seconds: three at rest from -3 to 0, then 1.1 in the
    // air.
    if (jumpTimer > 1.1f) jumpTimer = -3;
    if (jumpTimer > 0) {
        const float x = Position().x + Sign(dirToTank.x) * moveSpeed * Time::Delta();
        SetPosition({x, jumpHeightCurve.Evaluate(jumpTimer) + sittingHeight, 0});
    }
    if (jumpTimer < 0) EnterAttackIfInReach();
}

void MonsterJumper::ExitAttackState() {
    Monster::ExitAttackState();
    beginJump = false;
}

void MonsterJumper::WalkingToTank() {
    if (distanceToTank >= 8) return Monster::WalkingToTank();
    // The flag holds from take-off to landing, so the velocity is drawn once a leap. Landing
    // clears it, and the next step can leap again.
    if (!std::exchange(beginJump, true)) {
        jumpVelocity = Vec3(SideOfTruck(), 1, 0) * 6.f * Random::Real(0.9f, 1.1f);
        fixSpeedWithScaling = false;
    }
    jumpVelocity.y -= 15 * Time::Delta();
    if (Position().y < 0) {
        SetPosition({Position().x, 0, 0});
        beginJump = false;
        jumpVelocity = {};
    }
    MoveWithNormalSpeed(jumpVelocity);
    if (distanceToTank < 2.75f) Cling();
}

void MonsterJumper::Cling() {
    thisMonsterEnum = MonsterEnum::StickToTruck;
    stickOffset = Position() - TruckPosition();
    fixSpeedWithScaling = true;
    // The StickToTruck state only sets the position, so no second bite follows this one.
    MeleeAttack();
}
