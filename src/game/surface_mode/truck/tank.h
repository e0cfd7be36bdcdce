#pragma once

// The battery truck of the surface mode and its on-screen controls.

#include "engine/scene/component.h"

class AudioSource;
class Button;
class Slider;
class Spin;

class Tank : public Component {
public:
    enum class TankMovingState { Idle, MovingLeft, MovingRight };

    static inline Ref<Tank> instance;

    TankMovingState thisTankMovingState = TankMovingState::Idle;
    float tankMovingSpeed = 4;
    float batteryMaxValue = 100;
    float batteryCurrentValue = 75;  ///< May fall below zero.
    float batteryConsumeSpeed = 0.5f;

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    void MovingLeftButtonDown() { thisTankMovingState = TankMovingState::MovingLeft; }
    void MovingRightButtonDown() { thisTankMovingState = TankMovingState::MovingRight; }
    void MovingLeftButtonUp() { thisTankMovingState = TankMovingState::Idle; }
    void MovingRightButtonUp() { thisTankMovingState = TankMovingState::Idle; }
    /// On an empty battery the truck crawls at a tenth of its speed.
    void TankMove(Vec3 dir);
    void AddBatteryEnergy(float value);
    void UpdateTankMaxLifeValue();
    void UpdateTankCurrentValue();
    void TankDestroyed();

private:
    /// Turns the wheels as far as the truck has gone, and lets its motor be heard, or stops them.
    void RollWheels(float distance);

    std::vector<Ref<Spin>> wheels;
    Ref<AudioSource> motor;
};

class TankBatteryPanel : public Component {
public:
    static inline Ref<TankBatteryPanel> instance;

    Ref<Slider> tankBatterySlider;

    void OnCreate() override { instance = this; }
    void UpdateTankBatterySliderMaxValue(float maxValue);
    void UpdateTankBattertSlider(float percent);
};

class TankControllerPanel : public Component {};

/// One of the six held direction buttons.
class ControllerButton : public Component {
public:
    enum class ButtonType { MinerBoxDown, MinerBoxUp, MinerBoxLeft, MinerBoxRight, TankLeft, TankRight };

    ButtonType thisButtonType = ButtonType::MinerBoxDown;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
};

class HookFireButton : public Component {
public:
    void OnPointerDown(const PointerEvent&) override;
};

class MinerBoxControllerPanel : public Component {
public:
    Ref<Button> minerBoxDownButton, minerBoxUpButton, minerBoxLeftButton, minerBoxRightButton, hookFireButton;

    void ShowJustDownButton();
    void ShowAllButtons();
};
