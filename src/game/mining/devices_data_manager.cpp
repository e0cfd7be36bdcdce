/*
 * Works out every device upgrade from its level by expanding the table in the header.
 */
#include "game/mining/devices_data_manager.h"

#include "engine/scene/scene.h"

// The table has no price column, so one price formula is added to each row here.
#define COMPUTE_DEVICE_STEM(stem, value) COMPUTE_STEM(stem, value, lf(L + 3, 4, 2) * devicePriceMultiplier)

COMPONENT(DevicesDataManager, DataManagerBase, ORDER(DevicesDataManager::order),
          FIELDS(DEVICE_STEMS(STEM_FIELDS) devicePriceMultiplier), OPERATIONS(UpgradeLevel));

void DevicesDataManager::OnCreate() { instance = this; }

void DevicesDataManager::SetData() {
    DEVICE_STEMS(COMPUTE_DEVICE_STEM)
    horizontalMiningLaserSpeedNextValue = (horizontalMiningLaserSpeedLevel + 3) * 0.03f;
}
