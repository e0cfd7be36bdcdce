#pragma once

#include "game/core/levels/data_manager_base.h"

// clang-format off
//      stem                        value at level L    price of the next level
#define MINING_TOOL_STEMS(ROW) \
    ROW(manuscriptSpeed,            (lf(L) + 2) * 0.5f, 2 * L + 4) \
    ROW(manuscriptDamage,           lf(L + 2) * 0.1f,   2 * L + 6) \
    ROW(manuscriptTargetTilesCount, L + 1,              2 * L + 10) \
    ROW(drillDamage,                lf(L + 2) * 0.05f,  2 * lf(L, 4, 2) + 4) \
    ROW(drillHeatGrowSpeed,         lf(L + 2) * 0.3f,   2 * lf(L, 4, 2) + 4) \
    ROW(drillHeatMaxValue,          lf(L + 2) * 5,      3 * lf(L) + 4) \
    ROW(drillMaxHeatLastTime,       lf(L + 2),          3 * lf(L) + 4) \
    ROW(impactSpeed,                lf(L + 2) * 0.15f,  2 * lf(L, 4, 2) + 4) \
    ROW(impactDamage,               lf(L + 2) * 0.15f,  2 * lf(L, 4, 2) + 4) \
    ROW(impactAreaWidth,            lf(L) + 2,          2 * lf(L, 4, 2) + 4) \
    ROW(particleSpeed,              lf(L + 2),          2 * lf(L, 4, 2) + 4) \
    ROW(particleDamage,             lf(L + 2) * 0.07f,  2 * lf(L, 4, 2) + 4) \
    ROW(particlePointCount,         lf(L + 1),          2 * lf(L, 4, 2) + 4)
// clang-format on

/// The mining tools' upgrades of this run. Every recomputation also refreshes the robot's tool.
class MiningToolDataManager : public DataManagerBase {
public:
    static inline Ref<MiningToolDataManager> instance;

    MINING_TOOL_STEMS(DECLARE_STEM)
    bool canDigStone = false;

    void OnCreate() override;
    void OnStart() override;
    void SetData() override { LoadData(); }

    /// Recomputes the table and `canDigStone`.
    void LoadData();
    void ResetData();
    /// The tutorial's head start, recomputing nothing.
    void LoadOpenSceneData();
    /// The level names that contain the text.
    std::vector<std::string> GetAllValuesContainsString(const std::string& text);
};
