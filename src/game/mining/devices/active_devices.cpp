/*
 * Carries out the active mining devices. LoadData copies a device's figures from the shared table
 * into its fields, and DeviceInvoke sets `deviceTimer` back to zero and calls the method that
 * produces the effect at the robot. The rocket salvo and the flight to the truck last for a while,
 * so they run as routines; the other methods finish at once. The table, the robot and the audio
 * manager are used without a null test, so they must exist before a device runs.
 */
#include "game/mining/devices/active_devices.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/mining/devices/device_objects.h"
#include "game/mining/devices_data_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/truck/miner_truck.h"

COMPONENT(MiningRocketLuncherDevice, DeviceBase, FIELDS(rocketCount, rocketDamage), OPERATIONS(SpawnMiningRocket));
COMPONENT(CircleAutoAbsorbDevice, DeviceBase, FIELDS(absorbRadius), OPERATIONS(SpawnCircleAutoAbsorbBomb));
COMPONENT(EnergySteelPipeDevice, DeviceBase, FIELDS(length, power), OPERATIONS(SpawnSteelPipe));
COMPONENT(ExplorationWaveDevice, DeviceBase, FIELDS(explorationWavePrefab, explorationRadius),
          OPERATIONS(SpawnExplorationWave));
COMPONENT(HorizontalMiningLaserDevice, DeviceBase, FIELDS(laserSpeed, laserLength, laserWidth), OPERATIONS(SpawnLaser));
COMPONENT(InstantReturnDevice, DeviceBase, OPERATIONS(MinerRobotInstantReturn));
COMPONENT(MiningBombSpawnerDevice, DeviceBase, FIELDS(explorationRadius), OPERATIONS(SpawnMiningBomb));
COMPONENT(MiningElectronicTowerSpawnerDevice, DeviceBase, OPERATIONS(SpawnMiningElectronicTower));

namespace {

const DevicesDataManager& Table() { return *DevicesDataManager::instance; }
Vec3 RobotPosition() { return MinerRobot::instance->Position(); }
/// The centre of the tile cell that holds the point.
Vec3 CellCentre(Vec3 at) { return {std::floor(at.x) + 0.5f, std::floor(at.y) + 0.5f, 0}; }

// Returns the plain node by default, for effects that need no further setup. Naming a component,
// as the steel pipe does, returns that component so its values can be filled in.
template <class T = Node>
Ref<T> PlaceAtRobot(std::string_view path, std::string_view sound) {
    AudioManager::instance->PlayClip(fmt::format("Audio/Devices/{}", sound));
    return Spawn<T>(path, RobotPosition());
}

/// The forced flights into caves and time cracks, and the time inside them, keep the robot from the truck.
bool RobotAwayInRoom() {
    const GameManager& game = *GameManager::instance;
    return game.minerInCave || game.minerInSpecialRoom || MinerRobot::instance->enterCave;
}

}  // namespace

// The values are copies, so a change in the table reaches the device only at the next LoadData.
void MiningRocketLuncherDevice::LoadData() {
    cdSpeed = Table().miningRocketSpeedValue;
    // A fraction is dropped, so 2.9 in the table means two rockets.
    rocketCount = TruncateToInt(Table().miningRocketCountValue);
    rocketDamage = Table().miningRocketDamageValue;
}

void MiningRocketLuncherDevice::DeviceInvoke() {
    deviceTimer = 0;
    SpawnMiningRocket();
}

void MiningRocketLuncherDevice::SpawnMiningRocket() { Run(Salvo()); }

// Three rockets leave at 0, 0.35 and 0.7 seconds. The robot's position is read again for each, so
// the salvo follows a moving robot, and a LoadData in the meantime can change the count or the
// damage of those still to come.
Routine MiningRocketLuncherDevice::Salvo() {
    for (int i = 0; i < rocketCount; ++i) {
        const auto rocket = Spawn<MiningRocket>("Prefab/devices/miningRocket", RobotPosition());
        // The sideways part lies between -0.5 and 0.5 against 1 downwards, so a rocket leaves
        // within about 27 degrees of straight down. Normalizing gives each direction the same
        // length.
        rocket->moveDir = Normalized(Vec3(Random::Value() - 0.5f, -1, 0));
        rocket->damage = rocketDamage;
        AudioManager::instance->PlayNormalSound("miningRocket");
        co_await Seconds(0.35f);
    }
}

void CircleAutoAbsorbDevice::LoadData() {
    cdSpeed = Table().circleAutoAbsorbSpeedValue;
    absorbRadius = Table().circleAutoAbsorbRadiusValue;
}

void CircleAutoAbsorbDevice::DeviceInvoke() {
    deviceTimer = 0;
    SpawnCircleAutoAbsorbBomb();
}

void CircleAutoAbsorbDevice::SpawnCircleAutoAbsorbBomb() {
    PlaceAtRobot("Prefab/devices/circleAutoAbsorbBomb", "absorb");
}

void EnergySteelPipeDevice::LoadData() {
    cdSpeed = Table().energySteelPipeSpeedValue;
    length = TruncateToInt(Table().energySteelPipeLengthValue);
    power = Table().energySteelPipePowerValue;
}

void EnergySteelPipeDevice::DeviceInvoke() {
    deviceTimer = 0;
    SpawnSteelPipe();
}

void EnergySteelPipeDevice::SpawnSteelPipe() {
    const auto pipe = PlaceAtRobot<EnergySteelPipe>("Prefab/devices/energySteelPipe", "pipe");
    // The length was truncated on loading, so 4.8 in the table arrives here as 4.0.
    pipe->lengthMax = float(length);
    pipe->power = power;
}

void ExplorationWaveDevice::LoadData() {
    cdSpeed = Table().explorationWaveSpeedValue;
    explorationRadius = Table().explorationWaveRadiusValue;
}

void ExplorationWaveDevice::DeviceInvoke() {
    deviceTimer = 0;
    SpawnExplorationWave();
}

void ExplorationWaveDevice::SpawnExplorationWave() {
    explorationWavePrefab = Load<Template>("Prefab/devices/explorationWave");
    AudioManager::instance->PlayClip("Audio/Devices/sonar");
    // Switched on explicitly, so the wave runs whatever active state its template has.
    Spawn(explorationWavePrefab, RobotPosition())->SetActive(true);
}

void HorizontalMiningLaserDevice::LoadData() {
    cdSpeed = Table().horizontalMiningLaserSpeedValue;
    laserLength = Table().horizontalMiningLaserLengthValue;
    laserWidth = Table().horizontalMiningLaserWidthValue;
}

void HorizontalMiningLaserDevice::DeviceInvoke() {
    deviceTimer = 0;
    SpawnLaser();
}

void HorizontalMiningLaserDevice::SpawnLaser() {
    // Rounded, not truncated: a width of 2.6 gives three beams, while 0.4 gives none and only the
    // sound plays.
    const int beams = RoundToInt(laserWidth);
    // Snaps the beams to the tile grid: a robot at (3.7, -2.2) gives the centre (3.5, -2.5).
    const Vec3 centre = CellCentre(RobotPosition());
    const Vec3 dir = MinerRobot::instance->playerFacingRight ? Axis::right : -Axis::right;
    AudioManager::instance->PlayClip("Audio/Devices/beam");
    for (int k = 0; k < beams; ++k) {
        // Stacks the beams one unit apart around the centre: three lie at 1, 0 and -1, while two
        // lie at 0.5 and -0.5, on the borders between cells.
        const Vec3 at = centre + Axis::up * ((beams - 1) * 0.5f - float(k));
        const auto beam = Spawn<HorizontalMiningLaser>("Prefab/devices/horizontalMiningLaser", at);
        beam->laserLengthMax = laserLength;
        beam->laserDir = dir;
    }
}

void InstantReturnDevice::LoadData() { cdSpeed = Table().instantReturnChargeSpeedValue; }

void InstantReturnDevice::DeviceInvoke() {
    // Returns before the timer is reset, so a refused flight costs no charge.
    if (RobotAwayInRoom()) return;
    deviceTimer = 0;
    MinerRobotInstantReturn();
}

void InstantReturnDevice::MinerRobotInstantReturn() {
    AudioManager::instance->PlayClip("Audio/Devices/teleport");
    Run(Flight());
}

Routine InstantReturnDevice::Flight() {
    MinerRobot& robot = *MinerRobot::instance;
    // Measured once, at the start. Each of the five legs covers a fifth of it, so a truck 10 units
    // away is reached in steps of 2 over half a second.
    const Vec3 way = MinerTruck::Where() - robot.Position();
    for (int leg = 0; leg < 5; ++leg) {
        robot.node->Move(0.2f * way);
        co_await Seconds(0.1f);
        // A cave or a time crack that the robot flew into takes it from here.
        if (RobotAwayInRoom()) co_return;
    }
    // The truck's position is read again, since the truck or the robot may have moved during the
    // flight and the five legs would then end beside it.
    robot.SetPosition(MinerTruck::Where());
}

void MiningBombSpawnerDevice::LoadData() {
    cdSpeed = Table().miningBombSpawnerSpeedValue;
    explorationRadius = Table().miningBombSpawnerRadiusValue;
}

void MiningBombSpawnerDevice::DeviceInvoke() {
    deviceTimer = 0;
    SpawnMiningBomb();
}

void MiningBombSpawnerDevice::SpawnMiningBomb() { PlaceAtRobot("Prefab/devices/miningBomb", "place"); }

void MiningElectronicTowerSpawnerDevice::DeviceInvoke() {
    deviceTimer = 0;
    SpawnMiningElectronicTower();
}

// Also registered as an operation; run that way, it places a tower without resetting
// `deviceTimer`.
void MiningElectronicTowerSpawnerDevice::SpawnMiningElectronicTower() {
    PlaceAtRobot("Prefab/devices/miningElectronicTower", "place");
}
