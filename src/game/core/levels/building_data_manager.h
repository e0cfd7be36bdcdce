#pragma once

#include "game/core/levels/data_manager_base.h"

// clang-format off
//      stem          value at level L             price of the next level
#define BUILDING_STEMS(ROW) \
    ROW(oilWellSpeed, (lf(L) + 2) * 0.01f + 0.02f, 20 * lf(L) - 3) \
    ROW(oilWellValue, lf(L) + 4,                   16 * lf(L) - 3) \
    ROW(oilWellCount, L + 1,                       4 * L + 8)
// clang-format on

/// The oil wells' upgrades of this run.
class BuildingDataManager : public DataManagerBase {
public:
    static inline Ref<BuildingDataManager> instance;

    BUILDING_STEMS(DECLARE_STEM)

    void OnCreate() override;
    void SetData() override;
};
