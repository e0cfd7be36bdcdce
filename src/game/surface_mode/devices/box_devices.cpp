/*
 * Implements the devices that help around the miner box: an aiming line, a liquid drain, three
 * ways of gathering minerals and a stone hammer. Trigger events mostly just keep lists of what is
 * in reach, and OnStep does the moving, paying and hitting. Several catchers can hold the same
 * mineral at once, so each tests Waiting before it pulls one and drops or skips those already
 * taken. The aiming line reads the direction that Hook keeps while swinging, and the hammer's arm
 * is drawn from the miner box.
 */
#include "game/surface_mode/devices/box_devices.h"

#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/core/audio/audio_manager.h"
#include "game/surface_mode/box/hook.h"
#include "game/surface_mode/box/miner_box.h"
#include "game/surface_mode/objects/surface_objects.h"

COMPONENT(HookDirAssistLineDevice, Component,
          FIELDS(assistLine, hookDir, mineralsAndStoneLayer, hitPos, dirHitPoint, assistLineLength),
          OPERATIONS(SetData));
COMPONENT(LiquidCollectorDevice, Component, FIELDS(currentGasoline, liquids));
COMPONENT(MineralAutoCatchDevice, Component,
          FIELDS(hook, hookLine, mineralsInRange, hookPoint, thisAutoCatchHookState, targetMineral,
                 catchedTargetMineral, idleTimer));
COMPONENT(MineralMagneticDevice, Component,
          FIELDS(targetMineralList, removedList, magneticEffectPrefab, timer, magneticRadius),
          OPERATIONS(SetRadiusLevel));
COMPONENT(MineralsCollector, Component, FIELDS(mineralsInRange, collectorEffect, collectorTimer, radius),
          OPERATIONS(SetSize));
COMPONENT(MineralsCollectorDevice, Component, FIELDS(collectorRadiusValue),
          OPERATIONS(SetRadiusLevel, SpawnMineralsCollector));
COMPONENT(StoneDestroyerDevice, Component,
          FIELDS(stoneLayer, checkCloestStoneTimer, attackTimer, targetStone, hitStonePos, tipNormalDir,
                 destroyerBodyLocalYPosCurve, tip, destroyerBody, supportHandLine, stoneCheckRadiusSpriteRenderer,
                 checkRadius),
          OPERATIONS(SetRadiusData));

namespace {

/// Still there for the taking: not paid out by another catcher.
bool Waiting(const Ref<Mineral>& mineral) { return mineral && !mineral->Taken() && mineral->node->Active(); }

// Takes the result of a Get<T>() as it comes: null is skipped, and an item already listed is not
// added again.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, const Ref<T>& item) {
    if (item && std::ranges::find(list, item) == list.end()) list.push_back(item);
}

Vec3 Flat(Vec2 v) { return {v.x, v.y, 0}; }

}  // namespace

void HookDirAssistLineDevice::OnFrame() {
    const Ref<Hook> aim = Hook::instance;
    if (!aim) return;
    assistLine->SetPoint(0, aim->hookPos->Position() - Position());
    hookDir = aim->dir;
    const RayHit hit = Raycast(Position(), hookDir, assistLineLength, mineralsAndStoneLayer);
    // With nothing in the way the line ends at full reach: from the origin, aiming straight down
    // with length 5, at (0, -5).
    hitPos = hit ? Flat(hit.point) : Position() + hookDir * assistLineLength;
    dirHitPoint->SetPosition(hitPos);
    assistLine->SetPoint(1, hitPos - Position());
}

void LiquidCollectorDevice::OnTriggerStay(Collider& other) {
    if (const Ref<Node> parent = other.node->Parent()) {
        if (const auto pocket = parent->Get<LiquidMineralContainer>()) currentGasoline = pocket;
    }
    // Stay events repeat while contact lasts. A second entry for the same collider would make
    // OnStep extract twice in one step.
    if (const Ref<BoxCollider> box = dynamic_cast<BoxCollider*>(&other)) AddOnce(liquids, box);
}

void LiquidCollectorDevice::OnTriggerExit(Collider& other) {
    if (currentGasoline && other.Get<LiquidMineralContainer>() == currentGasoline) currentGasoline = nullptr;
    // Leaving the list is enough to stop the draining, since OnStep needs a match there.
    if (const Ref<BoxCollider> box = dynamic_cast<BoxCollider*>(&other)) std::erase(liquids, box);
}

void LiquidCollectorDevice::OnStep() {
    if (!currentGasoline) return;
    for (const Ref<BoxCollider>& each : liquids) {
        // Touching some other child of the pocket makes it current but drains nothing; the
        // liquid's own collider must be among those touched.
        if (each == currentGasoline->liquidCollider) currentGasoline->ExtractLiquid();
    }
}

void MineralAutoCatchDevice::OnStep() {
    hookLine->SetPoint(0, {});
    hookLine->SetPoint(1, hook->Position() - Position());
    std::erase_if(mineralsInRange, [](const Ref<Mineral>& each) { return !Waiting(each); });
    // A target taken by another catcher, or already gone with it, is let go, and the hand comes home empty.
    if (!Waiting(targetMineral)) {
        targetMineral = nullptr;
        catchedTargetMineral = false;
        // Forward follows targetMineral without a test. Turning back here, before the switch runs,
        // is what guarantees that it has one.
        if (thisAutoCatchHookState == autoCatchHookState::Forward) thisAutoCatchHookState = autoCatchHookState::Back;
    }
    // Takes the mineral that has been listed longest, not the nearest, and keeps to it until it is
    // delivered or lost.
    if (!mineralsInRange.empty() && !targetMineral) targetMineral = mineralsInRange.front();
    switch (thisAutoCatchHookState) {
        case autoCatchHookState::Idle:
            // The timer also runs while nothing is in range. After a longer wait the hand
            // therefore sets off as soon as a mineral appears; between two trips it rests for
            // about a second.
            if ((idleTimer += Time::step) > 1 && targetMineral) {
                thisAutoCatchHookState = autoCatchHookState::Forward;
                idleTimer = 0;
            }
            break;
        case autoCatchHookState::Forward: {
            const Vec3 way = Normalized(targetMineral->Position() - hook->Position());
            // The hand moves one unit per second both ways, so a resting mineral 2 units off is
            // gripped after about 1.75 seconds.
            hook->Move(way * Time::step);
            hook->SetUp(-Vec2(way));
            if (Distance(hook->Position(), targetMineral->Position()) < 0.25f) {
                thisAutoCatchHookState = autoCatchHookState::Back;
                catchedTargetMineral = true;
            }
            break;
        }
        case autoCatchHookState::Back:
            hook->Move(Normalized(Position() - hook->Position()) * Time::step);
            // Done after the hand has moved, so that the mineral stays on the hook point.
            if (catchedTargetMineral && targetMineral) targetMineral->SetPosition(hookPoint->Position());
            if (Distance(hook->Position(), Position()) < 0.25f) {
                thisAutoCatchHookState = autoCatchHookState::Idle;
                // A hand that comes home empty skips this and keeps any target chosen on the way
                // for its next trip.
                if (catchedTargetMineral && targetMineral) {
                    std::erase(mineralsInRange, targetMineral);
                    targetMineral->Get();
                    catchedTargetMineral = false;
                    targetMineral = nullptr;
                }
            }
            break;
    }
}

void MineralAutoCatchDevice::OnTriggerEnter(Collider& other) { AddOnce(mineralsInRange, other.Get<Mineral>()); }

void MineralAutoCatchDevice::OnTriggerExit(Collider& other) {
    // Only the list forgets the mineral. One already chosen as target is still fetched after it
    // leaves the range.
    if (const auto mineral = other.Get<Mineral>()) std::erase(mineralsInRange, mineral);
}

void MineralMagneticDevice::OnStep() {
    for (const Ref<Mineral>& each : targetMineralList) {
        if (!Waiting(each)) continue;
        each->node->Move(Normalized(Position() - each->Position()) * (2 * Time::step));
        // Arrivals are only noted here, because erasing from targetMineralList inside this loop
        // would invalidate it.
        if (Distance(each->Position(), Position()) < 0.5f) removedList.push_back(each);
    }
    // Gone ones are dropped as well: another catcher has paid them.
    std::erase_if(targetMineralList, [this](const Ref<Mineral>& each) {
        return !Waiting(each) || std::ranges::find(removedList, each) != removedList.end();
    });
    for (const Ref<Mineral>& each : removedList) {
        each->Get();
        each->node->Destroy();
    }
    removedList.clear();
    // What follows runs once every 1.5 seconds or so, which includes the field's collider: a new
    // radius level reaches it with the next ring.
    if ((timer += Time::step) <= 1.5f) return;
    timer = 0;
    const Ref<Node> ring = Clone(Ref<Node>(magneticEffectPrefab->node), magneticEffectPrefab->node->Parent());
    ring->SetActive(true);
    ring->Get<SpriteRenderer>()->color = Color{1, 1, 1, 0};
    // The scale is the field's diameter: level 2 gives radius 1 and a ring of scale 2. The ring
    // then shrinks to nothing over five seconds, so up to four can be seen at once.
    ring->SetLocalScale(2 * magneticRadius);
    ring->SetLocalPosition({});
    TweenScale(ring, 0, 5);
    TweenFade(ring, 0.25f, 5);
    ring->DestroyAfter(5);
    if (const auto field = Get<CircleCollider>()) field->radius = magneticRadius;
}

// No exit event takes a mineral off the list, so once touched it is pulled until it arrives or
// another catcher has it.
void MineralMagneticDevice::OnTriggerEnter(Collider& other) { AddOnce(targetMineralList, other.Get<Mineral>()); }

void MineralsCollector::OnStart() {
    node->DestroyAfter(3);
    // Starts the timer at its limit, so the first step already sends out a pulse and later ones
    // follow about a second apart.
    collectorTimer = 1;
}

void MineralsCollector::SetSize(float newRadius) {
    radius = newRadius;
    node->SetLocalScale(8 * radius);
}

void MineralsCollector::OnStep() {
    for (const Ref<Mineral>& each : mineralsInRange) {
        // The list is not pruned during the collector's short life, so minerals already taken are
        // passed over here.
        if (!Waiting(each)) continue;
        each->node->Move(Normalized(Position() - each->Position()) * (3 * Time::step));
        if (Distance(each->Position(), Position()) < 0.25f) each->Get();
    }
    if ((collectorTimer += Time::step) <= 1) return;
    collectorTimer = 0;
    // The pulse gets no parent, so one begun late can play out its three seconds after the
    // collector is gone. Position and scale are copied for the same reason.
    const Ref<Node> pulse = Clone(Ref<Node>(collectorEffect->node), Ref<Node>());
    pulse->Get<SpriteRenderer>()->color = Color{1, 0, 0, 0};
    pulse->SetActive(true);
    pulse->SetPosition(collectorEffect->Position());
    pulse->SetLocalScale(node->LocalScale());
    TweenScale(pulse, 0, 3);
    TweenColor(pulse, Color{1, 0, 0, 0.8f}, 3);
    pulse->DestroyAfter(3);
}

void MineralsCollector::OnTriggerEnter(Collider& other) {
    if (const auto mineral = other.Get<Mineral>()) {
        AddOnce(mineralsInRange, mineral);
        Log("enter");
    }
}

void MineralsCollectorDevice::SpawnMineralsCollector() {
    // OnStart touches neither radius nor scale, so the size set here holds whichever runs first.
    // Level 2 gives radius 2 and scale 16.
    Spawn<MineralsCollector>("Prefab/mineralsCollector", Position())->SetSize(collectorRadiusValue);
    AudioManager::instance->PlayClip("Audio/Devices/absorb");
}

// Level 1 gives radius 2 and a circle of scale 4, its diameter. OnStart applies level 1, so a
// higher level has to be set after it to last.
void StoneDestroyerDevice::SetRadiusData(int level) {
    checkRadius = 2.f * level;
    if (stoneCheckRadiusSpriteRenderer) stoneCheckRadiusSpriteRenderer->node->SetLocalScale(2 * checkRadius);
}

// Casts 20 rays, 18 degrees apart. At radius 2 their ends lie about 0.63 apart, so a small stone
// can slip between them. If no ray meets a stone, the earlier target and hit point stay as they
// are.
void StoneDestroyerDevice::LookForStone() {
    for (int i = 0; i < 20; ++i) {
        const RayHit hit = Raycast(Position(), Vec2(DirectionOf(i * 360.f / 20)), checkRadius, stoneLayer);
        if (const auto stone = hit.Get<Stone>()) {
            targetStone = stone;
            hitStonePos = Flat(hit.point);
            tipNormalDir = Flat(hit.normal);
        }
    }
}

void StoneDestroyerDevice::OnStep() {
    // The search costs 20 raycasts, so it runs about four times a second and not in every step.
    if ((checkCloestStoneTimer += Time::step) > 0.25f) {
        checkCloestStoneTimer = 0;
        LookForStone();
    }
    // Its reach is the search radius, so that its levels reach farther.
    if (targetStone && Distance(hitStonePos, Position()) > checkRadius) targetStone = nullptr;
    if (targetStone) {
        // Covers a twentieth of the remaining way per step, so the tip slows as it nears: about
        // half the way is done after 14 steps.
        tip->SetPosition(Lerp(tip->Position(), hitStonePos, 0.05f));
        // The tip's up side turns to the surface normal, by the shorter way round: a normal
        // pointing straight up, at 90 degrees, asks for angle 0.
        const float turn = DeltaAngle(tip->Angle(), AngleOf(Vec2(tipNormalDir)) - 90);
        tip->SetAngle(tip->Angle() + turn * 0.05f);
        if (Distance(tip->Position(), hitStonePos) < 0.5f) {
            // The timer gains 2 per second, so a blow falls about every half second once the tip
            // is within 0.5 of the stone.
            if ((attackTimer += 2 * Time::step) > 1) {
                attackTimer = 0;
                targetStone->Hitted();
            }
            // The same timer, running from 0 to 1, drives the body along its curve and so keeps
            // the motion in time with the blows.
            destroyerBody->SetLocalPosition({0, destroyerBodyLocalYPosCurve.Evaluate(attackTimer), 0});
        }
    } else {
        tip->SetPosition(Lerp(tip->Position(), Position(), 0.05f));
    }
    if (!supportHandLine || !MinerBox::instance) return;
    supportHandLine->SetPoint(0, {});
    // The line's points are offsets from the miner box, taken after the tip and body have moved in
    // this step.
    supportHandLine->SetPoint(1, destroyerBody->Position() - MinerBox::instance->Position());
}
