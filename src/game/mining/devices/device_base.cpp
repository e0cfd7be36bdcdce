/*
 * Charges the active devices and switches mining devices on by name. OnStart loads a device's
 * values, fills its charge and asks the ability panel for a button; OnStep then raises the charge
 * and shows it on that button. DevicesManager works from the rows of MINING_DEVICES, which give it
 * both the reflected flags and a table from name to scene object.
 */
#include "game/mining/devices/device_base.h"

#include "engine/base/log.h"
#include "engine/base/reflect.h"
#include "engine/base/text.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "game/mining/devices/active_devices.h"
#include "game/mining/devices/devices_manager.h"
#include "game/mining/devices/passive_devices.h"
#include "game/ui_round/hud/ability_panel.h"
#include "game/ui_round/hud/small_panels.h"

COMPONENT(DeviceBase, Component,
          FIELDS(deviceName, deviceIcon, cdSpeed, deviceInterval, deviceTimer, currentAbilityContainer),
          OPERATIONS(DeviceInvoke, LoadData));

#define DETAIL_FLAG_NAME(name, Stem, Class, object) device##Stem##Unlocked,
#define DETAIL_OBJECT_NAME(name, Stem, Class, object) object,
COMPONENT(DevicesManager, Component, FIELDS(MINING_DEVICES(DETAIL_FLAG_NAME) MINING_DEVICES(DETAIL_OBJECT_NAME)),
          OPERATIONS(UnlockedNewDevice, UpdateData));

void DeviceBase::OnStart() {
    LoadData();
    // Follows LoadData, so that the charge is filled to the interval in force after loading.
    deviceTimer = deviceInterval;
    InitAbilityContainer();
}

void DeviceBase::InitAbilityContainer() {
    // Without a panel the device has no button but still charges, as OnStep tests the container
    // before drawing.
    if (!AbilityPanel::instance) return;
    currentAbilityContainer = AbilityPanel::instance->SpawnAbilityContainer();
    currentAbilityContainer->currentDeviceBase = this;
    currentAbilityContainer->LoadIcon(deviceIcon);
}

void DeviceBase::OnStep() {
    // Keeps the division below from dividing by 0. With an interval of 1 and a cdSpeed of 0.1 a
    // charge takes 10 s; the last step may carry it slightly past full.
    if (deviceInterval == 0) deviceInterval = 1;
    if (deviceTimer < deviceInterval) deviceTimer += Time::step * cdSpeed;
    if (currentAbilityContainer) currentAbilityContainer->RenderCDMask(deviceTimer / deviceInterval);
}

namespace {

struct Entry {
    std::string_view name;
    Ref<Node> (*object)(const DevicesManager&);
};

#define DETAIL_DEVICE_ENTRY(name, Stem, Class, object) \
    {#name, [](const DevicesManager& devices) { return devices.object ? devices.object->node : Ref<Node>(); }},
constexpr Entry devices[] = {MINING_DEVICES(DETAIL_DEVICE_ENTRY)};

}  // namespace

// Builds the field's name and looks it up by reflection: "miningRocket" gives
// deviceMiningRocketUnlocked. This needs the row's stem to be its name capitalized and the flag to
// be listed in FIELDS. Callers test the result for null.
bool* DevicesManager::Flag(const std::string& deviceName) const {
    return FieldOf<bool>(*this, fmt::format("device{}Unlocked", Capitalized(deviceName)));
}

void DevicesManager::UnlockedNewDevice(const std::string& deviceName) {
    bool* flag = Flag(deviceName);
    const auto device = std::ranges::find(devices, deviceName, &Entry::name);
    if (!flag || device == std::end(devices)) return LogWarning("There is no mining device called \"{}\".", deviceName);
    // A repeated unlock stops here, so the bag panel's OnStart is not run again.
    if (*flag) return;
    *flag = true;
    if (const Ref<Node> object = device->object(*this)) object->SetActive(true);
    if (deviceName == "mineralTeleport" && RobotBagPanel::instance) RobotBagPanel::instance->OnStart();
}

bool DevicesManager::GetUnlockedValueByString(const std::string& deviceName) const {
    const bool* flag = Flag(deviceName);
    return flag && *flag;
}

void DevicesManager::UpdateData() {
    if (verticalAutoAbsorbDevice) verticalAutoAbsorbDevice->GetData();
    // OnStart clears away the diggers and builds new ones, since each holds its own copy of depth
    // and damage.
    if (verticalAutoDigDevicesManager) verticalAutoDigDevicesManager->OnStart();
    const Ref<DeviceBase> active[] = {explorationWaveDevice, miningBombSpawnerDevice, circleAutoAbsorbDevice};
    for (Ref<DeviceBase> device : active) {
        if (device) device->LoadData();
    }
    if (lineToTruckMiningDevice) lineToTruckMiningDevice->LoadData();
    if (mineralTeleportDevice) mineralTeleportDevice->LoadData();
    if (instantReturnDevice) instantReturnDevice->LoadData();
    if (aroundShockWaveDevice) aroundShockWaveDevice->LoadData();
    const Ref<DeviceBase> later[] = {miningRocketLuncherDevice, horizontalMiningLaserDevice, energySteelPipeDevice};
    for (Ref<DeviceBase> device : later) {
        if (device) device->LoadData();
    }
}
