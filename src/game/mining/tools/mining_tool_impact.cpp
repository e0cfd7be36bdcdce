/*
 * Strikes a square of tiles around the hit point and, depending on the robot's child type,
 * schedules weaker follow-up blows. DigStep advances the cycle that ImpactAnimation turns into ram
 * positions, and DigPoint deals the blow through StrikeSquare. Type B strikes again through
 * SecondDig, and type C starts a routine that places a small shaking square at each broken tile.
 * Both follow-ups wait the same delay and read the tool's damage when they fire, not when they
 * were scheduled.
 */
#include "game/mining/tools/mining_tool_impact.h"

#include "engine/scene/scene.h"
#include "game/mining/mining_tool_data_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/mining/tools/dig_effects.h"
#include "game/world/tiles/tile_single.h"

COMPONENT(MiningToolImpact, MiningToolBase,
          FIELDS(impactAreaWidth, impactMiningSpeed, impactMiningDamage, diggerTimer, hittedTileCenterPos, impactA,
                 impactB, impactCurve, hitPos, frame));

namespace {

constexpr float followUpDelay = 0.25f;
// The part of the main damage that either follow-up deals: a blow of 10 is followed by 2.
constexpr float followUpShare = 0.2f;

// Returns the node so that the caller can attach an effect to the square, as type C does.
Ref<Node> ShowSquare(Vec2 center, float width) {
    const auto display =
        Spawn<MiningToolImpactAreaDisplay>("Prefab/stuff/miningToolImpactAreaDisplay", Vec3(center, 0));
    display->ShowArea(width, width);
    return display->node;
}

}  // namespace

void MiningToolImpact::LoadData() {
    MiningToolBase::LoadData();
    const MiningToolDataManager& data = *MiningToolDataManager::instance;
    impactMiningSpeed = data.impactSpeedValue;
    impactMiningDamage = data.impactDamageValue;
    impactAreaWidth = data.impactAreaWidthValue;
}

void MiningToolImpact::DigStep() { AdvanceCycle(diggerTimer, impactMiningSpeed); }

void MiningToolImpact::CarryStep(Vec2) { diggerTimer = 0; }

// The rams mirror each other about the frame: a curve value of 0.5 puts one at +0.5 and the other
// at -0.5. CarryStep sets the timer to 0, so carrying shows the start of the curve.
void MiningToolImpact::ImpactAnimation() {
    const Vec3 reach = Axis::right * impactCurve.Evaluate(diggerTimer);
    impactA->SetLocalPosition(reach);
    impactB->SetLocalPosition(-reach);
}

void MiningToolImpact::DigPoint() {
    const Ref<TileSingle> tile = hit2D.Get<TileSingle>();
    if (!tile) return;
    // This must come before StrikeSquare, which reads hittedTileCenterPos when it picks its
    // targets.
    hittedTileCenterPos = DigEffect(*tile);
    DigSound(false);
    const Tiles targets = StrikeSquare(hit2D.point, impactAreaWidth, impactMiningDamage, RollCrit());
    // The check needs the blow to have landed, since it looks for tiles that are already
    // destroyed.
    if (MinerRobot::instance->impactTypeC) CheckIfDestroyedList(targets);
    RollShake(targets, impactMiningDamage);
    if (MinerRobot::instance->impactTypeB) {
        // The point is stored because hit2D may have moved on by the time SecondDig runs.
        hitPos = hit2D.point;
        After(followUpDelay, &MiningToolImpact::SecondDig);
    }
}

MiningToolBase::Tiles MiningToolImpact::StrikeSquare(Vec2 center, float width, float damage, bool crit) const {
    Tiles targets = GetHitPointAroundTileSingles(center, Vec2(width));
    // The count asked for is the size of the whole list, so the count itself leaves no tile out.
    targets = GetCloestTileSinglesFromHitPointAroundTiles(targets, std::ssize(targets), hittedTileCenterPos);
    TargetTileSingleListDigged(targets, damage, crit);
    ShowSquare(center, width);
    return targets;
}

void MiningToolImpact::SecondDig() {
    // With a width of 5 and a damage of 1, this strikes a square of 6 for 0.2, and it cannot be
    // critical.
    StrikeSquare(hitPos, impactAreaWidth + 1, followUpShare * impactMiningDamage, false);
}

void MiningToolImpact::CheckIfDestroyedList(const Tiles& tileSingleList) {
    // Positions are kept instead of tiles, so the routine does not depend on broken tiles still
    // being there after the wait.
    std::vector<Vec3> holes;
    for (Ref<TileSingle> tile : tileSingleList) {
        if (tile && tile->destroyed) holes.push_back(tile->Position());
    }
    Run(TypeCSecondShake(std::move(holes)));
}

// A routine keeps its own copy: a reference would dangle across the wait.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
Routine MiningToolImpact::TypeCSecondShake(std::vector<Vec3> pointList) {
    co_await Seconds(followUpDelay);
    for (Vec3 hole : pointList) {
        const Ref<Node> square = ShowSquare(hole, ImpactTypeCBoxAreaShakeEffect::width);
        square->Add<ImpactTypeCBoxAreaShakeEffect>()->damageValue = followUpShare * impactMiningDamage;
    }
}
