/*
 * Keeps the device counts, lays out the truck's panels and sails as clones of a template, and runs
 * the ground probe from aiming to its end. Dragging the arrow writes the aim into
 * GroundDetectorDevice, and pressing the button makes that device spawn a GroundDetector with the
 * stored direction. The probe then moves itself, opens the fog sheets as it goes and holds the
 * camera until it is destroyed. The parts find each other through static instance references, so
 * the device has to exist before the arrow draws its line or the button is pressed.
 */
#include "game/surface_mode/devices/device_manager.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/ui/pointer_event.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/camera/main_cam.h"
#include "game/core/localisation/localisation_system.h"
#include "game/surface_mode/box/miner_box.h"
#include "game/surface_mode/devices/box_devices.h"
#include "game/surface_mode/fog/fog_of_war.h"
#include "game/surface_mode/rising_text.h"
#include "game/surface_mode/truck/tank.h"

COMPONENT(DeviceManager, Component,
          FIELDS(solarPanelCount, tankSailCount, mineralMagneticCount, stoneDestroyerCount, autoCatchHandCount,
                 mineralsCollectorCount, hookDirAssistLineCount, extendedRackCount, biggerHookCount,
                 tankSailSpeedAdditionalValue, extendedRackLengthValue, biggerHookAdditionalSizeValue, solarPanelDevice,
                 tankSailDevice, mineralMagneticDevice, stoneDestroyerDevicce, mineralsCollectorDevice,
                 hookDirAssistLineDevice),
          OPERATIONS(TurnOffAllDevices, GetDevice));
COMPONENT(SolarPanelDevice, Component, FIELDS(panelPrefab, panelList, panelCount, timer),
          OPERATIONS(SetPanelCount, AddTankEnergy));
COMPONENT(TankSailDevice, Component, FIELDS(sailPrefab, sailList), OPERATIONS(SetSailCount));
COMPONENT(GroundDetectorDevice, Component, FIELDS(dir), OPERATIONS(LunchDetector));
COMPONENT(GroundDetectorArrow, Component, FIELDS(dirArrowLine, groundDetectorLunchButton));
COMPONENT(GroundDetectorLunchButton, Component, FIELDS());
COMPONENT(GroundDetector, Component, FIELDS(moveDir, moveSpeed, startPos, timer, used, fogOfWars),
          OPERATIONS(MakeHole, Used));

namespace {

constexpr float probeRange = 25;

template <class Device>
void TurnOff(const Ref<Device>& device) {
    if (device) device->SetActive(false);
}

/// Copies of a hidden template beside it, laid out by `place`.
template <class Place>
std::vector<Ref<Node>> Copies(Ref<Node> model, std::vector<Ref<Node>>& old, int count, Place place) {
    // The old list is both what is torn down and what is refilled, so calling again with a new
    // count replaces the row instead of adding to it.
    for (const Ref<Node>& each : old) {
        if (each) each->Destroy();
    }
    old.clear();
    // The template stays in the scene switched off, which is why each clone has to be switched on
    // by itself.
    model->SetActive(false);
    for (int i = 0; i < count; ++i) {
        const Ref<Node> copy = Clone(model, model->Parent());
        copy->SetActive(true);
        copy->SetLocalPosition(place(i));
        old.push_back(copy);
    }
    return old;
}

}  // namespace

void DeviceManager::OnCreate() {
    instance = this;
    TurnOffAllDevices();
}

void DeviceManager::TurnOffAllDevices() {
    TurnOff(solarPanelDevice);
    TurnOff(tankSailDevice);
    TurnOff(mineralMagneticDevice);
    TurnOff(stoneDestroyerDevicce);
    TurnOff(mineralsCollectorDevice);
    TurnOff(hookDirAssistLineDevice);
    hookDirAssistLineCount = extendedRackCount = solarPanelCount = tankSailCount = mineralMagneticCount =
        stoneDestroyerCount = 0;
}

void DeviceManager::GetDevice() {
    // Raised before SetPanelCount, which takes the new total and rebuilds the whole row from it.
    ++solarPanelCount;
    AudioManager::instance->PlayClip("Audio/OpenBox/openBoxC");
    solarPanelDevice->SetActive(true);
    solarPanelDevice->SetPanelCount(solarPanelCount);
    // Without a box in the scene the text rises from the manager's own position.
    const Vec3 at = MinerBox::instance ? MinerBox::instance->Position() : Position();
    RisingText("Prefab/getMineralText", at, LocalisationSystem::GetUILocalisedValue("solarPanelDevice"), 2, 1, 2);
}

void SolarPanelDevice::OnStep() {
    // The panels' own clock; the charge they give is handed out by AddTankEnergy.
    if ((timer += Time::step) > 5) timer = 0;
}

void SolarPanelDevice::SetPanelCount(int count) {
    panelCount = count;
    // Panels stand 0.4 apart and centred on the parent: three land at -0.4, 0 and 0.4, two at -0.2
    // and 0.2.
    Copies(panelPrefab, panelList, count, [count](int i) { return Vec3((1 - count) * 0.4f * 0.5f + i * 0.4f, 0, 0); });
}

void SolarPanelDevice::AddTankEnergy() {
    if (Tank::instance) Tank::instance->AddBatteryEnergy(static_cast<float>(panelCount));
}

void TankSailDevice::SetSailCount(int count) {
    Copies(sailPrefab, sailList, count, [count](int) { return Vec3((count - 1) * 0.2f * 0.5f, 0, 0); });
}

void GroundDetectorDevice::LunchDetector() {
    const Ref<GroundDetector> probe = Spawn<GroundDetector>("Prefab/groundDetector", Position());
    // Launch replaces the start point and the downward direction that GroundDetector::OnCreate
    // sets, so the probe follows the aim.
    probe->Launch(Position(), dir);
    AudioManager::instance->PlayClip("Audio/Weapons/missile/launch_1");
    if (const auto arrow = FindInScene<GroundDetectorArrow>()) arrow->node->Destroy();
}

void GroundDetectorArrow::OnStart() {
    DrawLine();
    // Until the first drag the aim is straight down, in place of the diagonal the device starts
    // with.
    if (GroundDetectorDevice::instance) GroundDetectorDevice::instance->dir = Axis::down;
}

// Both points are offsets from the arrow, so the line has to be redrawn whenever the arrow moves.
void GroundDetectorArrow::DrawLine() {
    dirArrowLine->SetPoint(0, {});
    dirArrowLine->SetPoint(1, GroundDetectorDevice::instance->Position() - Position());
}

void GroundDetectorArrow::OnPointerDrag(const PointerEvent& event) {
    const Ref<GroundDetectorDevice> device = GroundDetectorDevice::instance;
    Vec3 at = Camera::Main()->ScreenToWorld(event.position);
    // Pulling above the device only slides the arrow along its height: with the device at (0, 0),
    // a pointer at (3, 4) puts the arrow at (3, 0).
    at.y = std::min(at.y, device->Position().y);
    SetPosition({at.x, at.y, 0});
    DrawLine();
    // Read after SetPosition, so it uses the limited point. An arrow at (3, -4) from a device at
    // the origin gives (0.6, -0.8), and the button sits 0.85 further out at (3.51, -4.68).
    device->dir = Normalized(Position() - device->Position());
    if (groundDetectorLunchButton) groundDetectorLunchButton->SetPosition(Position() + device->dir * 0.85f);
}

void GroundDetectorLunchButton::OnPointerDown(const PointerEvent&) { GroundDetectorDevice::instance->LunchDetector(); }

void GroundDetector::OnCreate() {
    startPos = Position();
    moveDir = Axis::down;
}

void GroundDetector::Launch(Vec3 from, Vec3 direction) {
    SetPosition(from);
    node->Snap();
    startPos = from;
    moveDir = direction;
}

void GroundDetector::OnStart() {
    // Paired with CameraFellowDetectorOver in Used, which ends the following.
    if (MainCam::instance) MainCam::instance->CameraFellowDetectorBegin(this);
}

void GroundDetector::OnStep() {
    // A probe aimed nowhere would never leave its range.
    if (!used && (Distance(Position(), startPos) > probeRange || Length(moveDir) == 0)) {
        // Setting the flag here makes sure Used is scheduled once; the probe then stands still
        // while the hole timer below keeps running.
        used = true;
        After(1, &GroundDetector::Used);
    } else if (!used) {
        node->Move(moveDir * Time::step * moveSpeed);
        node->SetRight(Vec2(moveDir));
    }
    // At the default speed the holes lie about 2.5 units apart, well inside their radius of 6, so
    // they join into one tunnel.
    if ((timer += Time::step) > 0.25f) {
        timer = 0;
        MakeHole();
    }
}

void GroundDetector::MakeHole() {
    // The sheets are looked up again for each hole, and each one decides for itself whether the
    // probe is near enough.
    fogOfWars = FindAllInScene<FogOfWarNew>();
    for (const Ref<FogOfWarNew>& fog : fogOfWars) fog->MakeHole(Position(), 6);
}

void GroundDetector::Used() {
    if (MainCam::instance) MainCam::instance->CameraFellowDetectorOver();
    node->Destroy();
}
