#pragma once

#include "engine/scene/component.h"

class TruckAnimation;

/// The truck's drive: it follows the movement input while the state is `TankMoving`, and lets the robot off and on.
class MinerTruck : public Component {
public:
    static inline Ref<MinerTruck> instance;

    float horizontalValue = 0, verticalValue = 0;  ///< This frame's input.
    float moveSpeed = 0;
    float worldLeftEdge = 0, worldRightEdge = 0;
    bool nearbyTruckBuffWorks = false;
    bool moving = false;  ///< The machine-oil boost is active.
    bool movingRight = true;
    float machineSpeedAdditional = 0;  ///< The boost, as a share of `moveSpeed`.
    Ref<Node> machineSpeedAdditionalDataTextContainer;
    float machineOilSpeedMax = 0, machineOilAddSpeed = 0;
    Ref<TruckAnimation> currentTruckAnimation;
    bool truckInvisibleAndSpeedUp = false;
    bool truckSuperVision = false;

    /// Where the truck is; the origin in a scene without one.
    static Vec3 Where() { return instance ? instance->Position() : Vec3(); }

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;

    void LoadData();
    /// The point, moved sideways to within the world's edges.
    Vec3 FixPos(Vec3 pos) const { return {std::clamp(pos.x, worldLeftEdge, worldRightEdge), pos.y, pos.z}; }

private:
    void ReadInput();
    void MoveRobotOffOrOn();
    void UpdateMachineOil();
    void ShowBoost();
    bool BlockedByMountain() const;
    void Animate(float speed);
};
