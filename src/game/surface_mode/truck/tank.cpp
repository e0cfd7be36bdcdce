/*
 * Turns held buttons into motion for the battery truck and shows its charge. A press or release
 * changes thisTankMovingState, and OnStep reads that state, moves the node through TankMove and
 * then turns the wheels by the distance really covered. TankMove also drains the battery and
 * passes the new charge to TankBatteryPanel, which is skipped when absent. The same button class
 * passes the box directions on to MinerBox, so truck and box share one input path.
 */
#include "game/surface_mode/truck/tank.h"

#include "engine/anim/decorations.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/surface_mode/box/hook.h"
#include "game/surface_mode/box/miner_box.h"
#include "game/surface_mode/devices/device_manager.h"
#include "game/surface_mode/objects/surface_objects.h"
#include "game/truck/truck_life.h"
#include "game/world/backdrop/surface.h"

COMPONENT(Tank, Component,
          FIELDS(thisTankMovingState, tankMovingSpeed, batteryMaxValue, batteryCurrentValue, batteryConsumeSpeed),
          OPERATIONS(MovingLeftButtonDown, MovingRightButtonDown, MovingLeftButtonUp, MovingRightButtonUp,
                     UpdateTankMaxLifeValue, UpdateTankCurrentValue, TankDestroyed));
COMPONENT(TankBatteryPanel, Component, FIELDS(tankBatterySlider));
COMPONENT(TankControllerPanel, Component, FIELDS());
COMPONENT(ControllerButton, Component, FIELDS(thisButtonType));
COMPONENT(HookFireButton, Component, FIELDS());
COMPONENT(MinerBoxControllerPanel, Component,
          FIELDS(minerBoxDownButton, minerBoxUpButton, minerBoxLeftButton, minerBoxRightButton, hookFireButton),
          OPERATIONS(ShowJustDownButton, ShowAllButtons));

namespace {

// Furthest x, on either side of 0, from which a step toward that edge still starts.
constexpr float driveLimit = 150;

}  // namespace

void Tank::OnStart() {
    wheels = node->GetAllInChildren<Spin>();
    motor = Get<AudioSource>();
    // Starts at three quarters of the maximum, 75 of 100 by default, whatever batteryCurrentValue
    // held before.
    batteryCurrentValue = batteryMaxValue * 0.75f;
    // The maximum goes first, because the slider's value is worked out from its maxValue.
    UpdateTankMaxLifeValue();
    UpdateTankCurrentValue();
}

void Tank::OnStep() {
    const float x = Position().x;
    // Each limit blocks only the direction that leads outward, so a truck that has stepped just
    // past 150 can still drive back.
    if (thisTankMovingState == TankMovingState::MovingRight && x <= driveLimit) TankMove(Axis::right);
    if (thisTankMovingState == TankMovingState::MovingLeft && x >= -driveLimit) TankMove(Axis::left);
    // x was read before the move, so the difference is 0 when the truck idles or is held at a
    // limit, and that stops the wheels and mutes the motor.
    RollWheels(Position().x - x);
}

void Tank::RollWheels(float distance) {
    constexpr float wheelRadius = 0.24f;
    // Rolling without slipping: speed over radius gives radians a second. At 4 units a second that
    // is 4 / 0.24, about 16.7 radians or 955 degrees, negative when the truck goes right.
    const float degreesPerSecond = -distance / Time::step / wheelRadius * degreesPerRadian;
    for (const Ref<Spin>& wheel : wheels) wheel->speed = degreesPerSecond;
    if (!motor) return;
    const float speed = std::abs(distance) / Time::step;
    motor->volume = speed > 0 ? 0.35f : 0;
    // Pitch rises with speed: 1.2 at 4 units a second, 0.84 at the crawl of 0.4.
    motor->pitch = 0.8f + 0.1f * speed;
}

void Tank::TankMove(Vec3 dir) {
    float speed = batteryCurrentValue <= 0 ? tankMovingSpeed / 10 : tankMovingSpeed;
    const auto devices = DeviceManager::instance;
    const float wind = WorldDataManager::instance ? WorldDataManager::instance->windForce : 0;
    // The sail helps only when the wind blows the way the truck drives; no wind, or no
    // WorldDataManager, gives nothing. The bonus is added after the cut to a tenth, so it counts
    // in full on an empty battery too.
    if (devices && devices->tankSailCount > 0 && ((wind > 0 && dir.x > 0) || (wind < 0 && dir.x < 0)))
        speed += devices->tankSailSpeedAdditionalValue;
    node->Move(dir * speed * Time::step);
    // The drain follows tankMovingSpeed, not the speed reached, so neither sail nor crawl changes
    // it. The defaults cost 0.5 * 4 = 2 a second, and the starting 75 lasts 37.5 seconds of
    // driving.
    batteryCurrentValue -= Time::step * batteryConsumeSpeed * tankMovingSpeed;
    UpdateTankCurrentValue();
}

void Tank::AddBatteryEnergy(float value) {
    // Capped at the maximum: 95 + 20 gives 100. A charge below zero is made up first, so -5 + 20
    // gives 15.
    batteryCurrentValue = std::min(batteryCurrentValue + value, batteryMaxValue);
    UpdateTankCurrentValue();
    if (value > 0) AudioManager::instance->PlayClip("Audio/Surface/charge");
}

void Tank::UpdateTankMaxLifeValue() {
    if (TankBatteryPanel::instance) TankBatteryPanel::instance->UpdateTankBatterySliderMaxValue(batteryMaxValue);
}

void Tank::UpdateTankCurrentValue() {
    // Sends a fraction, not the charge itself, so batteryMaxValue must not be 0.
    if (TankBatteryPanel::instance)
        TankBatteryPanel::instance->UpdateTankBattertSlider(batteryCurrentValue / batteryMaxValue);
}

void Tank::TankDestroyed() {
    if (const auto life = Get<TruckLife>()) life->TankDestroyed();
}

void Tank::OnTriggerEnter(Collider& other) {
    if (const auto bottle = other.Get<GasolineBottle>()) {
        Log(" get gasoline bottle");
        bottle->Get();
    }
}

void TankBatteryPanel::UpdateTankBatterySliderMaxValue(float maxValue) { tankBatterySlider->maxValue = maxValue; }

void TankBatteryPanel::UpdateTankBattertSlider(float percent) {
    // Scales the fraction back to the slider's own range: 0.75 of a maxValue of 100 sets 75.
    tankBatterySlider->SetValue(tankBatterySlider->maxValue * percent);
}

void ControllerButton::OnPointerDown(const PointerEvent&) {
    using Type = ButtonType;
    switch (thisButtonType) {
        case Type::MinerBoxDown:
            // While the truck is driving, the down button first brings up the box; the same press
            // then goes on to MinerBox, so one touch does both.
            if (GameManager::instance->thisGameState == GameManager::GameState::TankMoving)
                GameManager::instance->MinerBoxShowUp();
            MinerBox::instance->DownButtonDown();
            break;
        case Type::MinerBoxUp: MinerBox::instance->UpButtonDown(); break;
        case Type::MinerBoxLeft: MinerBox::instance->LeftButtonDown(); break;
        case Type::MinerBoxRight: MinerBox::instance->RightButtonDown(); break;
        case Type::TankLeft: Tank::instance->MovingLeftButtonDown(); break;
        case Type::TankRight: Tank::instance->MovingRightButtonDown(); break;
    }
}

void ControllerButton::OnPointerUp(const PointerEvent&) {
    using Type = ButtonType;
    switch (thisButtonType) {
        case Type::MinerBoxDown: MinerBox::instance->DownButtonUp(); break;
        case Type::MinerBoxUp: MinerBox::instance->UpButtonUp(); break;
        case Type::MinerBoxLeft: MinerBox::instance->LeftButtonUp(); break;
        case Type::MinerBoxRight: MinerBox::instance->RightButtonUp(); break;
        case Type::TankLeft: Tank::instance->MovingLeftButtonUp(); break;
        case Type::TankRight: Tank::instance->MovingRightButtonUp(); break;
    }
}

void HookFireButton::OnPointerDown(const PointerEvent&) { Hook::instance->HookFire(); }

void MinerBoxControllerPanel::ShowJustDownButton() {
    minerBoxDownButton->SetActive(true);
    for (const Ref<Button>& other : {minerBoxUpButton, hookFireButton, minerBoxLeftButton, minerBoxRightButton})
        other->SetActive(false);
}

void MinerBoxControllerPanel::ShowAllButtons() {
    for (const Ref<Button>& each :
         {minerBoxDownButton, minerBoxUpButton, hookFireButton, minerBoxLeftButton, minerBoxRightButton})
        each->SetActive(true);
}
