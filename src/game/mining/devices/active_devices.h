#pragma once

#include "engine/scene/routine.h"
#include "game/mining/devices/device_base.h"

class Template;

/// Fires a salvo of rockets that wander downwards and blast the rock where they strike.
class MiningRocketLuncherDevice : public DeviceBase {
public:
    int rocketCount = 0;
    float rocketDamage = 0;

    void LoadData() override;
    void DeviceInvoke() override;
    /// The salvo, without spending the charge.
    void SpawnMiningRocket();

private:
    Routine Salvo();
};

/// Drops a magnet that pulls in the nuggets lying around it.
class CircleAutoAbsorbDevice : public DeviceBase {
public:
    static inline Ref<CircleAutoAbsorbDevice> instance;

    float absorbRadius = 0;

    void OnCreate() override { instance = this; }
    void LoadData() override;
    void DeviceInvoke() override;
    void SpawnCircleAutoAbsorbBomb();
};

/// Plants a pipe that reaches down to the rock; the robot flies faster inside it.
class EnergySteelPipeDevice : public DeviceBase {
public:
    int length = 0;
    float power = 0;  ///< What the robot's speed bonus reads.

    void LoadData() override;
    void DeviceInvoke() override;
    void SpawnSteelPipe();
};

/// Sends out a wave that reveals the ground around the robot.
class ExplorationWaveDevice : public DeviceBase {
public:
    static inline Ref<ExplorationWaveDevice> instance;

    Ref<Template> explorationWavePrefab;
    float explorationRadius = 0;

    void OnCreate() override { instance = this; }
    void LoadData() override;
    void DeviceInvoke() override;
    void SpawnExplorationWave();
};

/// Cuts rows of rock ahead of the robot with beams.
class HorizontalMiningLaserDevice : public DeviceBase {
public:
    float laserSpeed = 0;
    float laserLength = 0;
    float laserWidth = 0;  ///< Rows, rounded half to even.

    void LoadData() override;
    void DeviceInvoke() override;
    void SpawnLaser();
};

/// Flies the robot straight back to the truck, but not from caves and time cracks.
class InstantReturnDevice : public DeviceBase {
public:
    void LoadData() override;
    /// Refused, with the charge kept, while the robot is in a cave or a time crack or on its way into one.
    void DeviceInvoke() override;
    /// The flight, without the test and without spending the charge.
    void MinerRobotInstantReturn();

private:
    Routine Flight();
};

/// Leaves a bomb that blasts everything around it after a short fuse.
class MiningBombSpawnerDevice : public DeviceBase {
public:
    float explorationRadius = 0;

    void LoadData() override;
    void DeviceInvoke() override;
    void SpawnMiningBomb();
};

/// Sets down a tower that mines the nearest tiles for a while. It keeps the charge rate of its object.
class MiningElectronicTowerSpawnerDevice : public DeviceBase {
public:
    void DeviceInvoke() override;
    void SpawnMiningElectronicTower();
};
