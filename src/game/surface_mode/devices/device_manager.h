#pragma once

// The surface mode's own devices: the manager that holds their counts, the truck's solar panels and sails, and the
// ground probe that opens the fog along its flight.

#include "engine/scene/component.h"

class FogOfWarNew;
class HookDirAssistLineDevice;
class LineRenderer;
class MineralMagneticDevice;
class MineralsCollectorDevice;
class SolarPanelDevice;
class StoneDestroyerDevice;
class TankSailDevice;

class DeviceManager : public Component {
public:
    static inline Ref<DeviceManager> instance;

    int solarPanelCount = 0;
    int tankSailCount = 0;
    int mineralMagneticCount = 0, stoneDestroyerCount = 0, autoCatchHandCount = 0, mineralsCollectorCount = 0,
        hookDirAssistLineCount = 0;
    int extendedRackCount = 0;
    int biggerHookCount = 0;
    float tankSailSpeedAdditionalValue = 1;
    float extendedRackLengthValue = 0.5f;
    float biggerHookAdditionalSizeValue = 0.5f;
    Ref<SolarPanelDevice> solarPanelDevice;
    Ref<TankSailDevice> tankSailDevice;
    Ref<MineralMagneticDevice> mineralMagneticDevice;
    Ref<StoneDestroyerDevice> stoneDestroyerDevicce;
    Ref<MineralsCollectorDevice> mineralsCollectorDevice;
    Ref<HookDirAssistLineDevice> hookDirAssistLineDevice;

    void OnCreate() override;
    void TurnOffAllDevices();
    /// A treasure box brought home: always one more solar panel.
    void GetDevice();
};

class SolarPanelDevice : public Component {
public:
    Ref<Node> panelPrefab;
    std::vector<Ref<Node>> panelList;
    int panelCount = 0;
    float timer = 0;

    void OnStep() override;
    void SetPanelCount(int count);
    void AddTankEnergy();
};

class TankSailDevice : public Component {
public:
    static inline Ref<TankSailDevice> instance;

    Ref<Node> sailPrefab;
    std::vector<Ref<Node>> sailList;

    void OnCreate() override { instance = this; }
    void SetSailCount(int count);
};

class GroundDetectorLunchButton;

class GroundDetectorDevice : public Component {
public:
    static inline Ref<GroundDetectorDevice> instance;

    Vec3 dir{0.70710678f, -0.70710678f, 0};

    void OnCreate() override { instance = this; }
    void SetDir(Vec3 newDir) { dir = newDir; }
    void LunchDetector();
};

/// Dragged to aim the probe; it never rises above the device.
class GroundDetectorArrow : public Component {
public:
    Ref<LineRenderer> dirArrowLine;
    Ref<GroundDetectorLunchButton> groundDetectorLunchButton;

    void OnStart() override;
    void OnPointerDrag(const PointerEvent& event) override;

private:
    void DrawLine();
};

class GroundDetectorLunchButton : public Component {
public:
    void OnPointerDown(const PointerEvent&) override;
};

/// Flies 25 units from where it was launched, opening the fog every quarter second, then hangs a second and goes.
class GroundDetector : public Component {
public:
    Vec3 moveDir{0, -1, 0};
    float moveSpeed = 10;
    Vec3 startPos;
    float timer = 0;
    bool used = false;
    std::vector<Ref<FogOfWarNew>> fogOfWars;

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void MakeHole();
    void Used();
    /// Counts the flight from here.
    void Launch(Vec3 from, Vec3 direction);
};
