#pragma once

#include "engine/scene/component.h"

// clang-format off
//   name                   flag stem              class                                 object
#define MINING_DEVICES(ROW) \
    ROW(verticalAutoAbsorb,    VerticalAutoAbsorb,    VerticalAutoAbsorbDevice,             verticalAutoAbsorbDevice) \
    ROW(verticalAutoDig,       VerticalAutoDig,       VerticalAutoDigDevicesManager,        verticalAutoDigDevicesManager) \
    ROW(explorationWave,       ExplorationWave,       ExplorationWaveDevice,                explorationWaveDevice) \
    ROW(miningBombSpawner,     MiningBombSpawner,     MiningBombSpawnerDevice,              miningBombSpawnerDevice) \
    ROW(circleAutoAbsorb,      CircleAutoAbsorb,      CircleAutoAbsorbDevice,               circleAutoAbsorbDevice) \
    ROW(mineralTeleport,       MineralTeleport,       MineralTeleportDevice,                mineralTeleportDevice) \
    ROW(miningElectronicTower, MiningElectronicTower, MiningElectronicTowerSpawnerDevice,   miningElectronicTowerSpawnerDevice) \
    ROW(lineToTruckMining,     LineToTruckMining,     LineToTruckMiningDevice,              lineToTruckMiningDevice) \
    ROW(instantReturn,         InstantReturn,         InstantReturnDevice,                  instantReturnDevice) \
    ROW(aroundShockWave,       AroundShockWave,       AroundShockWaveDevice,                aroundShockWaveDevice) \
    ROW(miningRocket,          MiningRocket,          MiningRocketLuncherDevice,            miningRocketLuncherDevice) \
    ROW(horizontalMiningLaser, HorizontalMiningLaser, HorizontalMiningLaserDevice,          horizontalMiningLaserDevice) \
    ROW(energySteelPipe,       EnergySteelPipe,       EnergySteelPipeDevice,                energySteelPipeDevice)
// clang-format on

#define DETAIL_DEVICE_CLASS(name, Stem, Class, object) class Class;
MINING_DEVICES(DETAIL_DEVICE_CLASS)

/// The run's mining devices. Each lies switched off in the scene until the player gains it, and then works for the
/// rest of the run. Nothing of it is saved.
class DevicesManager : public Component {
public:
    static inline Ref<DevicesManager> instance;

#define DETAIL_DEVICE_FLAG(name, Stem, Class, object) bool device##Stem##Unlocked = false;
#define DETAIL_DEVICE_OBJECT(name, Stem, Class, object) Ref<Class> object;
    MINING_DEVICES(DETAIL_DEVICE_FLAG)
    MINING_DEVICES(DETAIL_DEVICE_OBJECT)

    void OnCreate() override { instance = this; }

    /// Turns the device of that name on, once. A name that is no device's is reported.
    void UnlockedNewDevice(const std::string& deviceName);
    bool GetUnlockedValueByString(const std::string& deviceName) const;
    /// Every device, gained or not, reads its values again after an upgrade.
    void UpdateData();

private:
    bool* Flag(const std::string& deviceName) const;
};
