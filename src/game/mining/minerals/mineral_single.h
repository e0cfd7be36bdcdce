#pragma once

#include "engine/scene/component.h"

class Body;
class Collider;
class SpriteRenderer;

/// One nugget, from the broken tile through the robot's bag to the truck. It is paid for once per use.
/// Its collider is on a direct child.
class MineralSingle : public Component {
public:
    enum class MineralType { Gold, Diamond, Crystal };
    enum class MineralValueType { Normal, Good, Great, Excellent };
    enum class MineralState { Idle, MovingToBag, DropingToBag, DropOut, MoveToTruck };

    MineralValueType thisMinetralValueType = MineralValueType::Normal;
    /// The pictures of the first three grades.
    std::vector<Ref<Node>> goldMinerals, diamondMinerals;
    MineralType thisMineralType = MineralType::Gold;
    MineralState thisMineralState = MineralState::Idle;
    Ref<Body> rigibody;
    float timer = 0;
    bool truckGotMineral = false;

    /// The nugget that the collider belongs to, if any.
    static Ref<MineralSingle> Of(const Collider& collider);

    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    /// Rolls the grade and shows its picture.
    void RenderMineral();
    void SetRandomType();
    void SetTypeToGold();
    void SetTypeToDiamond();

    /// Pays, unless it has been paid, and flies into the truck.
    void MoveToTruck();
    /// Pays, and hangs in the air at that point until MoveToTruck.
    void AwaitTruckAt(Vec3 position);
    void TruckGetMineral();
    void DropFromBag() { Become(MineralState::Idle); }

private:
    /// Sets the state, with the body, collider and size that go with it.
    void Become(MineralState state);
    void WaitForRobot();
    /// Brings a nugget that lies past the world's ends back to where the truck can reach it.
    void KeepWithinReach();
    void FlyToBag();
    void DropIntoBag();
    void SpillFromBag();
    void FlyToTruck();
    int Worth() const;

    Ref<Collider> collider;
};
