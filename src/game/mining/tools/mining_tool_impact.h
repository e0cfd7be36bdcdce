#pragma once

#include "engine/base/curve.h"
#include "game/mining/tools/mining_tool_base.h"

/// The impact rams: strike every tile in a square. Child type B follows with a wider, weaker blow, and type C with a
/// small one around each tile that broke.
class MiningToolImpact : public MiningToolBase {
public:
    static inline Ref<MiningToolImpact> instance;

    float impactAreaWidth = 5;
    float impactMiningSpeed = 1;
    float impactMiningDamage = 1;
    float diggerTimer = 0;
    Vec3 hittedTileCenterPos;
    Ref<Node> impactA, impactB;
    Curve impactCurve;  ///< How far out the rams are, over one cycle.
    Vec2 hitPos;
    Ref<Node> frame;  ///< Carries the rams, which always strike to the sides, whichever way the robot digs.

    void OnCreate() override { instance = this; }
    void OnStep() override { ImpactAnimation(); }
    void LoadData() override;
    void DigStep() override;
    void CarryStep(Vec2 heading) override;
    void DigPoint();

private:
    /// Returns the tiles struck.
    Tiles StrikeSquare(Vec2 center, float width, float damage, bool crit) const;
    void SecondDig();
    void CheckIfDestroyedList(const Tiles& tileSingleList);
    Routine TypeCSecondShake(std::vector<Vec3> pointList);
    void ImpactAnimation();
};
