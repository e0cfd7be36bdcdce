#pragma once

#include "engine/base/curve.h"
#include "game/mining/tools/mining_tool_base.h"

/// The pickaxe: strikes the few tiles nearest to the hit. Child type C sends a wave through the rock every third blow.
class MiningToolManuscript : public MiningToolBase {
public:
    static inline Ref<MiningToolManuscript> instance;

    float miningSpeed = 0;
    float miningDamage = 0;
    int miningTargetTilesCount = 0;
    Curve manuscriptAngleCurve;  ///< In quarter turns, over one cycle.
    Ref<Node> manuscript, manuscriptRoot;
    float diggerTimer = 0;
    Tiles targetTiles, shakeTileSingleList;
    Vec3 hittedTileCenterPos;
    int boxShakeWaveIndex = 0;
    Ref<Node> boxShakeWaveLightEffect;  ///< Lit while the next blow will send a wave.

    void OnCreate() override { instance = this; }
    void LoadData() override;
    void DigStep() override { DigMent(); }
    void CarryStep(Vec2 heading) override;
    void DigPoint();

private:
    void DigMent();
    void ShowBoxShakeWave() { boxShakeWaveLightEffect->SetActive(true); }
    void ShowBoxShakeWaveOver() { boxShakeWaveLightEffect->SetActive(false); }
    static void SpawnBoxShakeWave(const TileSingle& tileSingle);
};
