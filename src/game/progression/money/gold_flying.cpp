/*
 * Flies a coin to the truck: OnStart picks the first direction, and OnStep bends it toward the
 * truck until the coin is near enough to pay.
 */
#include "game/progression/money/gold_flying.h"

#include "engine/scene/scene.h"
#include "game/core/presentation/floating_text.h"
#include "game/core/presentation/holders.h"
#include "game/progression/money/money_manager.h"
#include "game/truck/miner_truck.h"

COMPONENT(GoldFlying, Component, FIELDS(thisFlyingBeginDir, moveDir));

namespace {

constexpr float speed = 7;
constexpr float turnPerStep = 0.025f;
constexpr float arrivalDistance = 3;

}  // namespace

void GoldFlying::OnStart() {
    if (thisFlyingBeginDir == FlyingBeginDirEnum::HorizontalToTruck) {
        moveDir = Axis::up;
    } else {
        // Flattened to the plane, so depth does not affect the direction; the random sideways part
        // spreads coins that start together.
        const Vec3 away(Vec2(Position() - MinerTruck::Where()), 0);
        moveDir = Normalized(away - Perpendicular(away) * (0.5f * Random::Int(-1, 1)));
    }
}

void GoldFlying::OnStep() {
    // Closes 2.5% of the gap to the truck's direction each step, which makes a curve.
    moveDir += (Normalized(MinerTruck::Where() - Position()) - moveDir) * turnPerStep;
    node->Move(moveDir * Time::step * speed);
    if (Distance(Position(), MinerTruck::Where()) >= arrivalDistance) return;
    node->Destroy();
    MoneyManager::instance->AddGold(1);
    SingleNumEffect::Show("+1", Position(), ColorManager::instance->goldColor);
}
