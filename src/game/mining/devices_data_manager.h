/*
 * Declares the device upgrades from one table, in which each row pairs a stem with a formula in
 * its level L. The class expands the rows with DECLARE_STEM to get its members, and its source
 * file expands them again for the listed fields and for SetData. A new upgrade therefore needs one
 * new row, and its members, fields and computation follow from it.
 */
#pragma once

#include "game/core/levels/data_manager_base.h"

// clang-format off
//      stem                               value at level L
#define DEVICE_STEMS(ROW) \
    ROW(verticalAutoAbsorbDepth,           2 * L + 6) \
    ROW(verticalAutoAbsorbWidth,           2 * L + 6) \
    ROW(verticalAutoDigDepth,              2 * L + 4) \
    ROW(verticalAutoDigDamage,             (L + 2) * 0.1f) \
    ROW(verticalAutoDigCount,              L + 1) \
    ROW(explorationWaveRadius,             2 * L + 4) \
    ROW(explorationWaveSpeed,              (L + 2) * 0.01f) \
    ROW(miningBombSpawnerRadius,           L + 4) \
    ROW(miningBombSpawnerSpeed,            (L + 2) * 0.01f) \
    ROW(circleAutoAbsorbRadius,            2 * L + 4) \
    ROW(circleAutoAbsorbSpeed,             (L + 2) * 0.01f) \
    ROW(mineralTeleportChargeSpeed,        (L + 2) * 0.02f) \
    ROW(miningElectronicTowerLastTime,     7 * L + 14) \
    ROW(miningElectronicTowerMiningDamage, (L + 2) * 0.1f) \
    ROW(miningElectronicTowerRadius,       3 * L + 6) \
    ROW(lineToTruckMiningDamage,           (L + 2) * 0.05f) \
    ROW(lineToTruckMiningRadius,           5 * L + 10) \
    ROW(lineToTruckMiningSpeed,            5 * L + 10) \
    ROW(instantReturnChargeSpeed,          (L + 2) * 0.01f) \
    ROW(aroundShockWaveSpeed,              (L + 2) * 0.01f) \
    ROW(aroundShockWaveRange,              2 * L + 4) \
    ROW(aroundShockWaveDamage,             (L + 2) * 0.05f) \
    ROW(miningRocketSpeed,                 (L + 2) * 0.02f) \
    ROW(miningRocketCount,                 L + 2) \
    ROW(miningRocketDamage,                (L + 2) * 0.3f) \
    ROW(horizontalMiningLaserSpeed,        L * 0.03f + 0.06f) \
    ROW(horizontalMiningLaserLength,       3 * L + 6) \
    ROW(horizontalMiningLaserWidth,        L + 1) \
    ROW(energySteelPipeSpeed,              (L + 2) * 0.01f) \
    ROW(energySteelPipeLength,             4 * L + 8) \
    ROW(energySteelPipePower,              L + 2)
// clang-format on

/// The mining devices' upgrades of this run. All share one price curve.
class DevicesDataManager : public DataManagerBase {
public:
    static inline Ref<DevicesDataManager> instance;

    // Members take their names from the stem, as in horizontalMiningLaserSpeedLevel and
    // horizontalMiningLaserSpeedNextValue, so renaming a row renames them all. At level 3,
    // verticalAutoAbsorbDepth comes to 2 * 3 + 6 = 12.
    DEVICE_STEMS(DECLARE_STEM)
    int devicePriceMultiplier = 4;

    void OnCreate() override;
    void SetData() override;

    // The upgrade is chosen by text, so the compiler does not notice a name that a renamed row has
    // left behind.
    void UpgradeLevel(const std::string& valueName) { UpdateLevel(valueName); }
};
