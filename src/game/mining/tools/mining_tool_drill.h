/*
 * Holds the drill's tuning, its heat state and the nodes that show it. The digging and carrying
 * steps change the heat, and the per-step and per-frame hooks read it.
 */
#pragma once

#include "engine/base/curve.h"
#include "game/mining/tools/mining_tool_base.h"

class AudioSource;
class SpriteRenderer;
class WorldText;

/// The drill: strikes one tile, ever faster as it heats up. It holds its heat for a while, then cools.
class MiningToolDrill : public MiningToolBase {
public:
    static inline Ref<MiningToolDrill> instance;

    float miningSpeed = 0;
    float drillDamageValue = 1;
    float drillHeatMaxValue = 10;
    // Heat gained per second of digging; cooling has a fixed rate of 1 per second.
    float drillHeatGrowSpeed = 1;
    float drillMaxHeatLastTime = 2;
    Vec3 hittedTileCenterPos;
    Ref<Node> drillRoot, drillTip;
    Curve drillTipPosOffset;
    float diggerTimer = 0;
    float drillHeat = 0;
    float inputTimer = 0;  ///< Seconds until cooling starts.
    Ref<SpriteRenderer> heatValue;
    // Whole multiples of heat already shown, kept so that OnStep can notice a change.
    float multiplierValue = 0;
    Ref<WorldText> multiplierValueTextMesh;
    Ref<AudioSource> whirr;

    void OnCreate() override { instance = this; }
    void OnStart() override { RenderMultiplierValue(); }
    void OnStep() override;
    void OnFrame() override;
    void LoadData() override;
    void DigStep() override { Digment(); }
    void CarryStep(Vec2 heading) override;
    void DigPoint();
    // Leaves the hold timer alone; the label and the bar follow on the next OnStep.
    void ColdDownFast() { drillHeat = 0; }

private:
    void Digment();
    void NotDigment();
    void SetDigDir(Vec2 direction);
    void SetDrillAnimation(float cycle);
    void RenderHeatValue();
    void RenderMultiplierValue();
};
