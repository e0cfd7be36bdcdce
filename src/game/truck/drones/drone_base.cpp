/*
 * Runs the drones from pickup to merging. A drone sleeps until the robot comes near, hovers beside
 * it, and joins DronesManager when the truck moves, after which it hunts monsters or keeps its
 * place in an arc. Joining triggers a merge check, in which three or more drones of the same type
 * and level become one of a higher level. The base class holds the states and movement, while the
 * kinds of drone replace the stats, the shot or, for the bomb, the approach.
 */
#include "game/truck/drones/drone_base.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/pools/pool_managers.h"
#include "game/mining/chests/treasure_mineral.h"
#include "game/mining/robot/miner_robot.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/truck/drones/drone_shots.h"

COMPONENT(DroneBase, Component,
          FIELDS(thisDroneState, thisDroneType, droneLevel, moveSpeed, droneSize, attackSpeed, attackDamage,
                 attackRange, bulletSize, targetMonster, hoverPos, attackTimer, droneTop, droneBody, gunRoot, firePoint,
                 firePushBackVelocity),
          OPERATIONS(SetData, AwakeDrone, EndMerge, MergeLevelUp, MergeDisappear));
COMPONENT(DroneGun, DroneBase);
COMPONENT(DroneKnife, DroneBase, FIELDS(knifeRotateSpeed));
COMPONENT(DroneFire, DroneBase);
COMPONENT(DroneBomb, DroneBase);
COMPONENT(DronesManager, Component, FIELDS(currentDroneList), OPERATIONS(CheckMerge));
COMPONENT(DroneBox, Component, FIELDS(holeSpriteRenderer, got, box), OPERATIONS(OpenBox));

using State = DroneBase::DroneState;

namespace {

// A monster that cannot be hit at the moment counts as lost, just like a dead one.
bool Alive(const Ref<Monster>& monster) { return monster && !monster->dead && monster->canBeHitted; }

/// Moves a rotation that share of the way to a tilt about the view axis.
void TiltToward(Node& body, float angle, float share) {
    body.SetLocalRotation(glm::slerp(body.LocalRotation(), RotationZ(angle), share));
}

template <class Shot>
Ref<Shot> Shoot(std::string_view name, Vec3 at, Ref<Node> parent = {}) {
    return Spawn<Shot>(fmt::format("DroneBullet/{}", name), at, parent);
}

}  // namespace

void DroneBase::OnCreate() {
    thisDroneState = State::Sleep;
    // The first shot starts half charged: at level 0, with attackSpeed 1.2, it takes about 0.42
    // seconds in range instead of 0.83.
    attackTimer = 0.5f;
}

void DroneBase::SetData() {
    // Level 1, for example, gives size 1.5, 2 shots per second, damage 22.5 and range 7.5.
    const float level = float(droneLevel);
    droneSize = 0.5f * level + 1;
    attackSpeed = (0.4f * level + 0.6f) * 2;
    attackDamage = (2 * level + 3) * 4.5f;
    attackRange = (level + 4) * 1.5f;
    SetDrone();
}

void DroneBase::OnStep() {
    // Lost targets are dropped before the states run, because FellowTruckLogic looks for a new one
    // only when there is none.
    if (targetMonster && !Alive(targetMonster)) targetMonster = nullptr;
    switch (thisDroneState) {
        case State::Sleep: {
            const auto robot = MinerRobot::instance;
            if (robot && Distance(robot->Position(), Position()) < 3) thisDroneState = State::FellowMiner;
            break;
        }
        case State::FellowMiner:
            if (MinerRobot::instance) HoverToPos(MinerRobot::instance->Position() + Vec3(1, 1, 0));
            // This check does not depend on the robot, so a drone joins the truck even when there
            // is no robot to follow.
            if (GameManager::instance->thisGameState == GameState::TankMoving) FromMinerToTruck();
            break;
        case State::FellowTruck: FellowTruckLogic(); break;
        case State::Merge: MergeStateLogic(); break;
    }
    if (thisDroneState != State::Sleep && droneTop)
        droneTop->SetLocalRotation(droneTop->LocalRotation() * glm::angleAxis(radiansPerDegree * 100, Axis::up));
    if (firePushBackVelocity != Vec3()) {
        // The recoil keeps 85 percent of itself per step, so a push of 1 becomes 0.85, then
        // 0.7225. It moves the drone on top of whatever its state does.
        firePushBackVelocity += (Vec3() - firePushBackVelocity) * 0.15f;
        node->Move(firePushBackVelocity * (Time::step * 10));
    }
}

void DroneBase::FromMinerToTruck() {
    // The state must be set before AddDrone, which checks for merges at once and may put this
    // drone into Merge; setting it afterwards would undo that.
    thisDroneState = State::FellowTruck;
    if (DronesManager::instance) DronesManager::instance->AddDrone(this);
}

void DroneBase::FellowTruckLogic() {
    const MonsterManager& monsters = *MonsterManager::instance;
    // A live target is kept even when another monster comes closer.
    if (monsters.thisMonsterState == MonsterManager::MonstersState::AtLeastOneMonster && !targetMonster) {
        targetMonster = monsters.getCloestMonster(Position());
    }
    if (targetMonster) {
        MoveToTargetMonster();
    } else if (DronesManager::instance) {
        HoverToPos(DronesManager::instance->getDronePos(*this));
    }
    // At height 1 or below, this lift at full moveSpeed cancels any descent from the movement
    // above, whose direction is at most one unit long.
    if (Position().y <= 1) node->Move(Axis::up * (moveSpeed * Time::step));
}

void DroneBase::HoverToPos(Vec3 pos) {
    const float distance = Distance(pos, Position());
    // The approach slows within one unit, so at 0.5 away the drone flies at half speed. Within 0.2
    // it stops and levels its body, which keeps it from jittering around the spot.
    if (distance > 0.2f) return MoveWithDir(Normalized(pos - Position()) * std::min(distance, 1.f));
    Settle();
}

void DroneBase::MoveWithDir(Vec3 dir) {
    node->Move(dir * (Time::step * moveSpeed));
    if (droneBody) TiltToward(*droneBody, dir.x < 0 ? 15 : -15, 0.1f);
}

void DroneBase::Settle() {
    if (droneBody) TiltToward(*droneBody, 0, 0.1f);
}

void DroneBase::MoveToTargetMonster() {
    const Vec3 to = targetMonster->Position() - Position();
    if (Length(to) > attackRange) return MoveWithDir(Normalized(to));
    AttackState();
}

void DroneBase::AttackState() {
    // The charge grows only while the target is in range and is kept when it leaves. attackSpeed
    // is thus the rate of shots per second.
    attackTimer += Time::step * attackSpeed;
    if (attackTimer >= 1) {
        attackTimer = 0;
        Fire();
    }
    Settle();
    if (gunRoot && targetMonster) gunRoot->SetRight(targetMonster->Position() - gunRoot->Position());
}

// Needs both a target and a firePoint; the callers check only the target.
Vec3 DroneBase::AimDir() const { return Normalized(targetMonster->Position() - firePoint->Position()); }

void DroneBase::Fire() {
    if (!targetMonster) return;
    const Vec3 dir = AimDir();
    const auto bullet = Shoot<DroneBullet>("droneBullet", firePoint->Position());
    bullet->SetVelocity(dir * 12.f);
    bullet->damageValue = attackDamage;
    AudioManager::instance->PlayClip("Audio/droneBullet", 0.25f);
    WeaponStuffObjectPoolManager::gunFireEffectPool->TakeAt(Position())->node->SetRight(dir);
    firePushBackVelocity = -dir;
}

void DroneBase::BeginMerge(Vec3 pos) {
    hoverPos = pos;
    thisDroneState = State::Merge;
    // Makes the first move toward the meeting point without waiting for the next step.
    HoverToPos(hoverPos);
}

void DroneBase::MergeLevelUpDelay() {
    // The level goes up before SetData, which derives the stats from it. Leaving Merge makes the
    // drone eligible for another merge the next time CheckMerge runs.
    ++droneLevel;
    SetData();
    thisDroneState = State::FellowTruck;
}

void DroneBase::MergeDisappear() {
    // Leaving the list at once closes the gap in the arc, while the node lives on for a second.
    if (DronesManager::instance) std::erase(DronesManager::instance->currentDroneList, Ref<DroneBase>(this));
    node->DestroyAfter(1);
}

void DroneKnife::SetData() {
    const float level = float(droneLevel);
    droneSize = 0.5f * level + 1;
    attackSpeed = 0.2f * level + 0.4f;
    attackDamage = (4 * level + 6) * 7.5f;
    // Reach follows size, so droneSize must be computed first: at level 1 it is 1.5 and the range
    // is 2.25.
    attackRange = 1.5f * droneSize;
    knifeRotateSpeed = 5 * level + 15;
    SetDrone();
}

void DroneKnife::Fire() {
    // The knife is a child of the drone and sits at its centre, so it travels with it. No target
    // or firePoint is needed.
    const auto knife = Shoot<DroneBulletKnife>("droneBulletKnife", Position(), node);
    knife->node->SetLocalPosition({});
    knife->damageValue = attackDamage;
    knife->rotateSpeed = knifeRotateSpeed;
    knife->SetSize(0.5f * float(droneLevel) + 1);
}

void DroneFire::SetData() {
    const float level = float(droneLevel);
    // At level 1 the flame comes about every 3.3 seconds, with damage 13.5, range 6 and bullet
    // size 3.
    attackSpeed = 0.1f * level + 0.2f;
    attackDamage = (level + 2) * 4.5f;
    attackRange = 2 * (level + 2);
    bulletSize = (0.5f * level + 1) * 2;
    SetDrone();
}

void DroneFire::Fire() {
    const auto flame = Shoot<DroneBulletFire>("droneBulletFire", firePoint->Position(), firePoint);
    flame->node->SetLocalPosition({});
    flame->targetMonster = targetMonster;
    flame->damageValue = attackDamage;
    flame->SetBulletSize(bulletSize);
    flame->droneFire = this;
}

void DroneBomb::SetData() {
    const float level = float(droneLevel);
    attackSpeed = 0.1f * level + 0.2f;
    attackDamage = 30 * level + 60;
    attackRange = 4.5f;
    bulletSize = (0.5f * level + 1) * 2;
}

void DroneBomb::MoveToTargetMonster() {
    // The bomber steers for a point 2.5 above the monster and, unlike the other drones, keeps
    // moving while it attacks. Its range is measured to that point, after the move.
    const Vec3 over = targetMonster->Position() + Axis::up * 2.5f;
    MoveWithDir(Normalized(over - Position()));
    if (Distance(over, Position()) < attackRange) AttackState();
}

void DroneBomb::Fire() {
    if (!targetMonster) return;
    const auto bomb = Shoot<DroneBulletBomb>("droneBulletBomb", Position());
    bomb->damageValue = attackDamage;
    bomb->SetRange(bulletSize);
    firePushBackVelocity = -AimDir();
}

void DronesManager::AddDrone(Ref<DroneBase> drone) {
    currentDroneList.push_back(drone);
    // The newcomer must be in the list before the check, as it may be the one that completes a
    // group.
    CheckMerge();
}

Vec3 DronesManager::getDronePos(const DroneBase& drone) const {
    const auto at = std::ranges::find(currentDroneList, Ref<DroneBase>(const_cast<DroneBase*>(&drone)));
    const float index = float(at - currentDroneList.begin()), count = float(currentDroneList.size());
    // Spreads the drones over a half circle without using its ends: three stand at 45, 90 and 135
    // degrees. A drone that is not in the list gets an index equal to the count, which puts it at
    // 180 degrees.
    const float angle = pi / (count + 1) * (index + 1);
    return Position() + Vec3(std::cos(angle), std::sin(angle), 0) * 4.5f;
}

void DronesManager::CheckMerge() {
    const auto merging = [](const Ref<DroneBase>& drone) { return drone->thisDroneState == State::Merge; };
    for (const Ref<DroneBase>& drone : currentDroneList) {
        if (merging(drone)) continue;
        std::vector<Ref<DroneBase>> group;
        // The group includes the drone itself, so a size above 2 means at least three alike. Four
        // alike also become a single drone, one level higher.
        for (const Ref<DroneBase>& other : currentDroneList) {
            if (!merging(other) && other->thisDroneType == drone->thisDroneType &&
                other->droneLevel == drone->droneLevel) {
                group.push_back(other);
            }
        }
        // Returning here matters, because merging erases drones from the list that this loop
        // walks. It also means one call merges one group at most.
        if (group.size() > 2) return MergeDrones(group);
    }
}

void DronesManager::MergeDrones(const std::vector<Ref<DroneBase>>& group) {
    Vec3 meeting;
    for (const Ref<DroneBase>& drone : group) meeting += drone->Position();
    meeting /= float(group.size());
    for (const Ref<DroneBase>& drone : group) drone->BeginMerge(meeting);
    // The group keeps the list's order, so the drone that joined first survives and the others
    // disappear.
    group.front()->MergeLevelUp();
    for (size_t i = 1; i < group.size(); ++i) group[i]->MergeDisappear();
}

void DroneBox::SetHoleSprite() {
    if (holeSpriteRenderer) holeSpriteRenderer->sprite = HoleSpriteOfLevel();
}

void DroneBox::OnTriggerEnter(Collider& other) {
    const auto robot = other.Get<MinerRobot>();
    // The robot is tested first, so other colliders do not use up the box; got then lets it open
    // only once by touch.
    if (!robot || std::exchange(got, true)) return;
    OpenBox();
    robot->PickUpSlowDown();
}

void DroneBox::OpenBox() {
    box->SetActive(false);
    const auto drones = LoadAll<Template>("Prefab/drones");
    // With no templates the box still vanishes, but nothing spawns and no sound plays.
    if (drones.empty()) return;
    Spawn(drones[size_t(Random::Int(0, std::ssize(drones)))], Position());
    AudioManager::instance->PlayClip("Audio/Mineral/crystal");
}
