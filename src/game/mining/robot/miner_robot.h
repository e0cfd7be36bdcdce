#pragma once

#include "engine/physics/queries.h"
#include "engine/scene/component.h"

class MiningToolBase;
class MiningToolDrill;
class MiningToolImpact;
class MiningToolManuscript;
class MiningToolParticle;

/// The robot that the player steers underground. Each step it digs the tile that it is pushed against, or else flies.
/// It is hidden while it rides in the truck.
class MinerRobot : public Component {
public:
    enum class MiningToolUsingEnum { Manuscript, Drill, Impact, Particle };

    static inline Ref<MinerRobot> instance;

    float horizontalValue = 0;
    float verticalValue = 0;
    /// The cell last shown on the minimap; the top row of tiles is 1.
    int globalPosX = 0;
    int globalPosY = 0;
    Vec3 moveDir;
    Ref<Node> tavoCharacter;  ///< The body, drawn facing left.
    LayerMask tileLayerMask;
    float posXMin = 0, posXMax = 0, posYMin = 0;
    RayHit hit2D;
    bool closeEnough = false;  ///< To the truck, to hand over nuggets.
    float distanceToTruck = 0;
    bool playerFacingRight = false;
    bool gotEnergySteelPipeBuff = false;
    bool digging = false;
    bool enterCave = false;  ///< It is being flown to `enterCavePos`.
    Vec3 enterCavePos;

    MiningToolUsingEnum thisMiningToolUsing = MiningToolUsingEnum::Manuscript;
    Ref<MiningToolManuscript> miningToolManuscript;
    Ref<MiningToolDrill> miningToolDrill;
    Ref<MiningToolImpact> miningToolImpact;
    Ref<MiningToolParticle> miningToolParticle;
    int maxDepth = 0;
    float moveSpeed = 0;
    int miningToolIndex = 0;
    int miningToolChildTypeIndex = 0;
    /// At most one of these is set; none for child type A.
    bool pickaxeTypeB = false, pickaxeTypeC = false;
    bool drillTypeB = false, drillTypeC = false;
    bool impactTypeB = false, impactTypeC = false;
    bool particleTypeB = false, particleTypeC = false;
    bool drillTypeBSpeedUp = false;
    float drillTypeBBuffTimer = 0;
    Ref<Node> drillTypeBSpeedUpEffect;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;

    /// Reads the tool and child type chosen in the hub.
    void GetMiningTool();
    /// Takes the flight speed from the upgrades, and re-equips the tool.
    void LoadData();
    void UpdateMiningToolData();
    void SetPlayerPosRange();

    /// Flies to the point whatever the input, until EnterCaveOver.
    void EnterCave(Vec3 pos);
    void EnterCaveOver() { enterCave = false; }

    void DrillTypeBSpeedUP();
    void DrillTypeBBuffOver();
    /// Pipes may overlap: the bonus lasts until the robot has left the last of them.
    void MinerRobotGetEnergySteelPipeBuff() { gotEnergySteelPipeBuff = ++pipesAround > 0; }
    void MinerRobotLoseEnergySteelPipeBuff() {
        gotEnergySteelPipeBuff = (pipesAround = std::max(pipesAround - 1, 0)) > 0;
    }
    /// Taking a chest or a box does not slow the robot.
    void PickUpSlowDown() {}

    /// 1, 2 or 4: what the energy router and the truck's aura make of flight and swing.
    float TruckBoost() const;

private:
    MiningToolBase& Tool() const;
    void Dig();
    void SetDigging(bool on);
    void MoveMent();
    void WorldBoundaryCheck();
    float FlightSpeed() const;
    void ReportCell();
    void WatchTruck();
    void WatchDepth();

    int pipesAround = 0;
};
