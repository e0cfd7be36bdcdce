/*
 * Works the devices that run by themselves, without a button or a charge to spend. Each reads its
 * values from the shared DevicesDataManager and counts up its own timer in OnStep, acting when
 * that passes a threshold. DevicesManager::UpdateData calls the same loading methods again after
 * an upgrade. The diggers are the exception: their manager copies the values into each one, so it
 * has to rebuild them.
 */
#include "game/mining/devices/passive_devices.h"

#include "engine/anim/tween.h"
#include "engine/physics/body.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/audio_object_pool_manager.h"
#include "game/core/pools/pool_managers.h"
#include "game/mining/devices_data_manager.h"
#include "game/mining/minerals/miner_robot_bag.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/mining/robot/miner_robot.h"
#include "game/truck/miner_truck.h"
#include "game/world/tiles/tile_single.h"

COMPONENT(MineralTeleportDevice, Component, FIELDS(teleportTimer, teleportChargeSpeed), OPERATIONS(LoadData));
COMPONENT(AroundShockWaveDevice, Component, FIELDS(shockTimer, shockSpeed, range, damage), OPERATIONS(LoadData, Shock));
COMPONENT(AroundShockWave, Component, FIELDS(range, damage));
COMPONENT(LineToTruckMiningDevice, Component,
          FIELDS(miningDamage, miningRadius, miningSpeed, miningTimer, miningLine, posA, posB, distance),
          OPERATIONS(LoadData));
COMPONENT(VerticalAutoAbsorbDevice, Component,
          FIELDS(singleWavePrefab, absorbTimer, absorbInterval, absorbMaxDepth, absorbMaxWidth, mineralSingleList,
                 deviceWorking, timer, collider2Ds, targetMineralList),
          OPERATIONS(GetData, SetDepth, TurnOn, TurnOff, SpawnSingleWave, Absorb));
COMPONENT(VerticalAutoDigDevicesManager, Component, FIELDS(devicePrefab, count, maxDepth, digDamage, devicesList),
          OPERATIONS(GetData, SetDevices));
COMPONENT(VerticalAutoDigDevice, Component,
          FIELDS(tilesLayer, diggerHeadRoot, diggerHeadSelf, currentTileSingle, diggerTimer, diggerHeadPosCurve,
                 digAmplitude, digDamage, digMaxDepth, digSpeed, digDone, ropeLine));

namespace {

// The data manager must exist before any loader here runs, as its instance is used without a test.
const DevicesDataManager& Table() { return *DevicesDataManager::instance; }

}  // namespace

void MineralTeleportDevice::OnCreate() {
    instance = this;
    LoadData();
}

void MineralTeleportDevice::LoadData() { teleportChargeSpeed = Table().mineralTeleportChargeSpeedValue; }

void MineralTeleportDevice::OnStep() {
    // The speed is in charges a second: 0.2 sends the bag's minerals about every 5 s.
    if ((teleportTimer += Time::step * teleportChargeSpeed) <= 1) return;
    teleportTimer = 0;
    // Also while the robot rides in the truck: the bag is hidden then, but still there.
    if (const auto bag = MinerRobotBag::instance) bag->TeleportAllMineralsToTruck();
}

void AroundShockWaveDevice::LoadData() {
    shockSpeed = Table().aroundShockWaveSpeedValue;
    range = Table().aroundShockWaveRangeValue;
    damage = Table().aroundShockWaveDamageValue;
}

void AroundShockWaveDevice::OnStep() {
    // The threshold is 0.1 here, so a shockSpeed of 0.05 gives a pulse every 2 s.
    if ((shockTimer += Time::step * shockSpeed) < 0.1f) return;
    shockTimer = 0;
    Shock();
}

void AroundShockWaveDevice::Shock() {
    const auto ring = Spawn<AroundShockWave>("Prefab/devices/aroundShockWave", MinerRobot::instance->Position());
    // The ring grows to this range in its OnStart, so both values must be in place before that
    // runs.
    ring->range = range;
    ring->damage = damage;
    AudioManager::instance->PlayClip("Audio/Devices/pulse", 0.6f);
}

// The node grows to its full range over 1 s and is then removed, while its children fade out in
// the first half.
void AroundShockWave::OnStart() {
    TweenScale(node, range, 1);
    node->DestroyAfter(1);
    for (const Ref<Node>& child : node->ChildList()) TweenFade(child, 0, 0.5f);
}

void AroundShockWave::OnTriggerEnter(Collider& other) {
    // A tile is dug when the growing ring reaches it, so near tiles are hit before far ones.
    if (const auto tile = other.Get<TileSingle>(); Stands(tile)) tile->Digged(damage);
}

void LineToTruckMiningDevice::LoadData() {
    miningDamage = Table().lineToTruckMiningDamageValue;
    miningRadius = Table().lineToTruckMiningRadiusValue;
    miningSpeed = Table().lineToTruckMiningSpeedValue;
}

void LineToTruckMiningDevice::OnStep() {
    posA = MinerTruck::Where();
    posB = MinerRobot::instance->Position();
    distance = Distance(posA, posB);
    // Out of range the line is hidden and the method ends before the timer, which keeps its charge
    // until the robot is back in reach.
    if (distance > miningRadius) return miningLine->SetActive(false);
    miningLine->SetActive(true);
    const auto hits = RaycastAll(posA, Normalized(posB - posA), distance);
    // Given relative to the truck, where the line begins.
    miningLine->points = {Vec3(), posB - posA};
    if ((miningTimer += Time::step * miningSpeed) <= 1) return;
    miningTimer = 0;
    // Each standing tile between truck and robot is dug, not just the first one the ray meets.
    for (const RayHit& hit : hits) {
        const auto tile = hit.Get<TileSingle>();
        if (!Stands(tile)) continue;
        tile->Digged(miningDamage);
        ObjectPoolManager::lineToTruckMiningEffectPool->TakeAt(Vec3(hit.point, 0));
    }
}

void VerticalAutoAbsorbDevice::OnStart() {
    // The wave in the scene serves only as the model for the copies made by SpawnSingleWave, so it
    // stays hidden itself.
    singleWavePrefab->SetActive(false);
    mineralSingleList.clear();
    GetData();
    deviceWorking = true;
}

void VerticalAutoAbsorbDevice::GetData() {
    absorbMaxDepth = Table().verticalAutoAbsorbDepthValue;
    absorbMaxWidth = Table().verticalAutoAbsorbWidthValue;
    SetDepth();
}

void VerticalAutoAbsorbDevice::SetDepth() {
    // UpdateData also calls this while the device is still switched off, hence the search through
    // inactive children.
    if (const auto box = GetInChildren<BoxCollider>(Inactive::Include)) {
        box->SetSize({absorbMaxWidth, absorbMaxDepth});
        // Hangs the box below the device: a depth of 6 puts its centre at -3 and its span from 0
        // down to -6.
        box->SetOffset({0, -absorbMaxDepth / 2});
    }
    singleWavePrefab->SetLocalScale({absorbMaxWidth, 1, 1});
}

void VerticalAutoAbsorbDevice::OnStep() {
    if (!deviceWorking) return;
    // Two separate timers: absorbInterval spaces the visible waves, while the pull itself works
    // about every 0.1 s.
    if ((absorbTimer += Time::step) > absorbInterval) {
        absorbTimer = 0;
        SpawnSingleWave();
    }
    if ((timer += Time::step) > 0.1f) {
        timer = 0;
        Absorb();
    }
}

void VerticalAutoAbsorbDevice::SpawnSingleWave() {
    const Ref<Node> wave = Clone(singleWavePrefab, singleWavePrefab->Parent());
    wave->SetActive(true);
    wave->SetLocalPosition({0, -absorbMaxDepth, 0});
    // The time is half the depth, so a wave rises at 2 units a second whatever the depth: 6 units
    // take 3 s. It is removed as it arrives.
    TweenLocalMoveY(wave, 0, absorbMaxDepth * 0.5f);
    wave->DestroyAfter(absorbMaxDepth * 0.5f);
}

void VerticalAutoAbsorbDevice::Absorb() {
    const Vec3 at = Position();
    // The same area as the box in SetDepth, placed in the world from the device's position.
    collider2Ds = OverlapBox(Vec2(at.x, at.y - absorbMaxDepth / 2), {absorbMaxWidth, absorbMaxDepth});
    targetMineralList.clear();
    for (const Ref<Collider>& collider : collider2Ds) {
        const auto nugget = collider ? MineralSingle::Of(*collider) : nullptr;
        if (!nugget) continue;
        // Height 0 divides the two stages. Nuggets at or below it are sent up at 3 units a second,
        // renewed on each pull while they are in the area; once above it they go to the truck.
        if (nugget->Position().y > 0) {
            nugget->MoveToTruck();
        } else {
            nugget->rigibody->velocity = {0, 3};
        }
        targetMineralList.push_back(nugget);
    }
}

// Also called by UpdateData after an upgrade, so it must be able to run more than once.
void VerticalAutoDigDevicesManager::OnStart() {
    GetData();
    SetDevices();
}

void VerticalAutoDigDevicesManager::GetData() {
    // The fraction is dropped: 2.9 still gives 2 diggers.
    count = TruncateToInt(Table().verticalAutoDigCountValue);
    maxDepth = Table().verticalAutoDigDepthValue;
    digDamage = Table().verticalAutoDigDamageValue;
}

void VerticalAutoDigDevicesManager::SetDevices() {
    // The old diggers go first, otherwise each upgrade would add a new set to them.
    for (Ref<VerticalAutoDigDevice> digger : devicesList) {
        if (digger) digger->node->DestroyNow();
    }
    devicesList.clear();
    for (int i = 0; i < count; ++i) {
        const auto digger = Clone(devicePrefab, devicePrefab->node->Parent());
        // Set while building the copy, before it is switched on, so that it never digs with the
        // model's values.
        digger->digDamage = digDamage;
        digger->digMaxDepth = maxDepth;
        // Needed because the model is switched off after the first build, and later copies start
        // out the same way.
        digger->SetActive(true);
        // Spaces the diggers 1 unit apart and centres the row: 3 stand at -1, 0 and 1, and 4 at
        // -1.5, -0.5, 0.5 and 1.5.
        digger->node->SetLocalPosition({i - (count - 1) * 0.5f, 0, 0});
        devicesList.push_back(digger);
    }
    devicePrefab->SetActive(false);
}

void VerticalAutoDigDevice::OnStep() {
    if (const RayHit hit = Raycast(Position(), -Axis::up, digMaxDepth, tilesLayer)) {
        // A ray that finds nothing leaves the current tile in place; the digger works on it until
        // it no longer stands.
        if (const auto tile = hit.Get<TileSingle>(); Stands(tile)) currentTileSingle = tile;
    }
    if (Stands(currentTileSingle)) {
        // Half a unit above the tile's centre, which is where the head rests while digging.
        const Vec3 goal = currentTileSingle->Position() + Vec3(0, 0.5f, 0);
        UpdateDiggerHeadPos(goal);
        if (Distance(diggerHeadRoot->Position(), goal) < 0.25f) {
            // One cycle runs from 0 to 1 and strikes once, just after 0.8; digDone blocks a second
            // strike until the timer restarts. At a digSpeed of 2 a cycle takes 0.5 s and the blow
            // lands at about 0.4 s.
            diggerTimer += Time::step * digSpeed;
            if (diggerTimer > 1) {
                diggerTimer = 0;
                digDone = false;
            } else if (diggerTimer > 0.8f && !digDone) {
                digDone = true;
                currentTileSingle->Digged(digDamage);
                AudioObjectPoolManager::instance->tileDigAudioPool.PlayAt(Position());
            }
            diggerHeadSelf->SetLocalPosition({0, diggerHeadPosCurve.Evaluate(diggerTimer) * digAmplitude, 0});
        }
    } else {
        // With no tile to dig, the head travels back up to the device.
        UpdateDiggerHeadPos(Position());
    }
    // The rope hangs from the device's height, straight above the head, and ends at the head.
    ropeLine->points = {{diggerHeadRoot->LocalPosition().x, 0, 0}, diggerHeadRoot->Position() - Position()};
}

void VerticalAutoDigDevice::UpdateDiggerHeadPos(Vec3 position) {
    const Vec3 way = position - diggerHeadRoot->Position();
    // Moves at 3 units a second, or 0.06 in a step of 0.02 s. Closer than 0.1 the head is set on
    // the goal, so it does not swing about it and no zero vector is normalized.
    if (Length(way) > 0.1f) {
        diggerHeadRoot->Move(Normalized(way) * (Time::step * 3));
    } else {
        diggerHeadRoot->SetPosition(position);
    }
}
