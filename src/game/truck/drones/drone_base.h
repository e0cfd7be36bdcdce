#pragma once

#include "engine/scene/component.h"

class Monster;
class SpriteRenderer;

/// A small flying companion found underground. It sleeps until the robot comes near, follows it home, then flies in
/// the truck's formation and attacks the nearest monster in range during a wave. Three of one kind and level merge.
class DroneBase : public Component {
public:
    enum class DroneState { Sleep, FellowMiner, FellowTruck, Merge };
    enum class DroneType { Gun, Knife, Fire, Bomb };

    DroneState thisDroneState = DroneState::Sleep;
    DroneType thisDroneType = DroneType::Gun;
    int droneLevel = 0;
    float moveSpeed = 1;
    float droneSize = 1;
    float attackSpeed = 1;
    float attackDamage = 1;
    float attackRange = 4;
    float bulletSize = 1;
    Ref<Monster> targetMonster;
    Vec3 hoverPos;
    float attackTimer = 0;
    Ref<Node> droneTop, droneBody, gunRoot, firePoint;
    Vec3 firePushBackVelocity;

    void OnCreate() override;
    void OnStart() override { SetData(); }
    void OnStep() override;

    virtual void MoveToTargetMonster();
    virtual void Fire();
    /// The values of its level.
    virtual void SetData();
    void SetDrone() { node->SetLocalScale(droneSize); }

    void AwakeDrone() { thisDroneState = DroneState::FellowMiner; }
    void EndMerge() { thisDroneState = DroneState::FellowTruck; }
    void SetPuchBackVelocity(Vec3 dir) { firePushBackVelocity = dir; }
    void MergeStateLogic() { HoverToPos(hoverPos); }

    void BeginMerge(Vec3 pos);
    void MergeLevelUp() { After(1, &DroneBase::MergeLevelUpDelay); }
    void MergeLevelUpDelay();
    void MergeDisappear();

protected:
    void AttackState();
    void MoveWithDir(Vec3 dir);
    void HoverToPos(Vec3 pos);
    /// From the fire point toward the target.
    Vec3 AimDir() const;

private:
    void FellowTruckLogic();
    void FromMinerToTruck();
    void Settle();
};

/// Shoots bullets.
class DroneGun : public DroneBase {};

/// Spins blades round itself.
class DroneKnife : public DroneBase {
public:
    float knifeRotateSpeed = 20;

    void Fire() override;
    void SetData() override;
};

/// Breathes a flame at its target.
class DroneFire : public DroneBase {
public:
    void Fire() override;
    void SetData() override;
};

/// Hovers over its target and drops bombs.
class DroneBomb : public DroneBase {
public:
    void MoveToTargetMonster() override;
    void Fire() override;
    void SetData() override;
};

/// The truck's drones: it keeps their places and merges three of a kind.
class DronesManager : public Component {
public:
    static inline Ref<DronesManager> instance;

    std::vector<Ref<DroneBase>> currentDroneList;

    void OnCreate() override { instance = this; }

    void AddDrone(Ref<DroneBase> drone);
    /// On a half circle over the truck, the first on the right.
    Vec3 getDronePos(const DroneBase& drone) const;
    void CheckMerge();
    void MergeDrones(const std::vector<Ref<DroneBase>>& group);
};

/// A box in a small room that lets out a drone when the robot touches it.
class DroneBox : public Component {
public:
    Ref<SpriteRenderer> holeSpriteRenderer;
    bool got = false;
    Ref<Node> box;

    void OnStart() override { SetHoleSprite(); }
    void OnTriggerEnter(Collider& other) override;

    void SetHoleSprite();
    void OpenBox();
};
