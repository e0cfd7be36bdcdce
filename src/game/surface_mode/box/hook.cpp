/*
 * Runs the hook as a small state machine, advanced in OnStep. Swing holds the hook one unit from
 * the box and refreshes dir; once fired, it flies along the last dir until a trigger contact or
 * the rope's length turns it back. Reel then brings it to the box, hands over what it holds and
 * returns to Swing. The box may move meanwhile, so distances are taken from its present position.
 */
#include "game/surface_mode/box/hook.h"

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/time.h"
#include "game/core/audio/audio_manager.h"
#include "game/mining/chests/treasure_box.h"
#include "game/surface_mode/box/miner_box.h"
#include "game/surface_mode/devices/device_manager.h"
#include "game/surface_mode/objects/surface_objects.h"

COMPONENT(Hook, Component,
          FIELDS(thisHookState, anger, deg, clockWise, swingSpeed, dir, hookLine, catchedObject, hookPos, forwardSpeed,
                 ropeLength, hookSize),
          OPERATIONS(HookFire, LoadData, GetMineral));

namespace {

Vec3 BoxPosition() { return MinerBox::instance->Position(); }

float FlatDistance(Vec3 a, Vec3 b) { return Distance(Vec2(a), Vec2(b)); }

}  // namespace

void Hook::HookFire() {
    thisHookState = HookState::Forward;
    AudioManager::instance->PlayClip("Audio/Surface/hookFire");
}

void Hook::LoadData() {
    const auto devices = DeviceManager::instance;
    // The device's value counts on top of 1: a value of 0.5 gives scale 1.5.
    hookSize = devices && devices->biggerHookCount > 0 ? devices->biggerHookAdditionalSizeValue + 1 : 1;
    node->SetLocalScale(hookSize);
}

void Hook::OnStep() {
    if (!MinerBox::instance) return;
    switch (thisHookState) {
        case HookState::Swing: Swing(); break;
        case HookState::Forward:
            node->Move(dir * Time::step * forwardSpeed);
            if (FlatDistance(Position(), BoxPosition()) >= ropeLength) thisHookState = HookState::Back;
            break;
        case HookState::Back: Reel(); break;
        case HookState::TakeBack: break;
    }
    if (hookLine) {
        hookLine->SetPoint(0, {});
        hookLine->SetPoint(1, Position() - BoxPosition());
    }
}

// The angle runs back and forth between 225 and 315 degrees, 45 to either side of straight down,
// and passes a limit by at most one step. At swingSpeed 45 a sweep takes two seconds.
void Hook::Swing() {
    if (clockWise) {
        anger += Time::step * swingSpeed;
        if (anger > 315) clockWise = false;
    } else {
        anger -= Time::step * swingSpeed;
        if (anger < 225) clockWise = true;
    }
    deg = anger * radiansPerDegree;
    dir = {std::cos(deg), std::sin(deg), 0};
    SetPosition(BoxPosition() + dir);
    node->SetUp(-Vec2(dir));
}

void Hook::Reel() {
    // What another catcher has taken is dropped.
    if (catchedObject && (!catchedObject->Active() || catchedObject->Dying())) catchedObject = nullptr;
    float pull = 1;
    if (catchedObject) {
        catchedObject->SetPosition(hookPos->Position());
        const auto mineral = catchedObject->Get<Mineral>();
        // At forwardSpeed 6 the hook comes home at 6 units per second empty, 1.8 with a catch and
        // 0.9 with heavy gold.
        pull = mineral && mineral->thisMineralType == Mineral::MineralType::HeavyGold ? 0.15f : 0.3f;
    }
    // Toward the box, wherever it has gone since the hook left.
    const Vec3 home = BoxPosition() - Position();
    const float away = Length(Vec2(home));
    // The test keeps a hook exactly on the box from dividing by zero.
    if (away > 0) node->Move(Vec3(Vec2(home) / away, 0) * (pull * Time::step * forwardSpeed));
    if (FlatDistance(Position(), BoxPosition()) <= 1) {
        thisHookState = HookState::Swing;
        if (catchedObject) GetMineral();
    }
}

void Hook::OnTriggerEnter(Collider& other) {
    // The first catch ends Forward, so one shot brings home at most one object.
    if (thisHookState != HookState::Forward) return;
    if (other.Get<Mineral>()) return Catch(other.node);
    const Ref<Node> parent = other.node->Parent();
    if (const auto stone = other.Get<Stone>() ? other.Get<Stone>() : parent ? parent->Get<Stone>() : nullptr) {
        catchedObject = nullptr;
        thisHookState = HookState::Back;
        stone->Hitted();
        return;
    }
    if (other.Get<TreasureBox>()) Catch(other.node);
}

// Picks up a mineral that already overlapped the hook when it was fired: its enter event came
// during Swing and was ignored.
void Hook::OnTriggerStay(Collider& other) {
    if (thisHookState != HookState::Forward) return;
    if (other.Get<Mineral>()) {
        Catch(other.node);
    } else if (other.Get<Stone>()) {
        thisHookState = HookState::Back;
    }
}

void Hook::Catch(Ref<Node> object) {
    thisHookState = HookState::Back;
    catchedObject = object;
}

// Dereferences catchedObject untested, so it needs a catch in hand; Reel checks before calling.
void Hook::GetMineral() {
    AudioManager::instance->PlayClip("Audio/Surface/hookHome");
    if (const auto mineral = catchedObject->Get<Mineral>()) {
        mineral->Get();
    } else if (catchedObject->Get<TreasureBox>() && DeviceManager::instance) {
        DeviceManager::instance->GetDevice();
    }
    catchedObject->Destroy();
    catchedObject = nullptr;
}
