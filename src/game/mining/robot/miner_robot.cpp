/*
 * Moves the robot and decides in each step whether it digs or flies. OnFrame only stores the
 * steering; OnStep casts a short ray along it, hands a hit to the equipped tool or else moves the
 * node, and then checks the truck, the depth and the drill boost. The tool choice is read in
 * OnCreate, so that MinerAnimation can use it in OnStart. Speed and range follow shortly after the
 * start.
 */
#include "game/mining/robot/miner_robot.h"

#include "engine/anim/animator.h"
#include "engine/base/settings.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/core/levels/run_holders.h"
#include "game/core/records/round_data_manager.h"
#include "game/core/settings/player_prefs_manager.h"
#include "game/mining/devices/active_devices.h"
#include "game/mining/devices/devices_manager.h"
#include "game/mining/minerals/miner_robot_bag.h"
#include "game/mining/robot/miner_animation.h"
#include "game/mining/robot/miner_display.h"
#include "game/mining/tools/mining_tool_drill.h"
#include "game/mining/tools/mining_tool_impact.h"
#include "game/mining/tools/mining_tool_manuscript.h"
#include "game/mining/tools/mining_tool_particle.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/relics/relic_rainbow_manager.h"
#include "game/truck/miner_truck.h"
#include "game/truck/weapons/weapons_manager.h"
#include "game/ui_round/hud/mobile_canvas.h"
#include "game/ui_round/tutorial/tips_data_manager.h"
#include "game/world/tiles/ground_tiles_map_manager.h"
#include "game/world/tiles/tiles_grid_chunk_manager.h"

COMPONENT(MinerRobot, Component,
          FIELDS(horizontalValue, verticalValue, globalPosX, globalPosY, moveDir, tavoCharacter, tileLayerMask, posXMin,
                 posXMax, posYMin, hit2D, closeEnough, distanceToTruck, playerFacingRight, gotEnergySteelPipeBuff,
                 digging, enterCave, enterCavePos, thisMiningToolUsing, miningToolManuscript, miningToolDrill,
                 miningToolImpact, miningToolParticle, maxDepth, moveSpeed, miningToolIndex, miningToolChildTypeIndex,
                 pickaxeTypeB, pickaxeTypeC, drillTypeB, drillTypeC, impactTypeB, impactTypeC, particleTypeB,
                 particleTypeC, drillTypeBSpeedUp, drillTypeBBuffTimer, drillTypeBSpeedUpEffect),
          OPERATIONS(GetMiningTool, LoadData, SetPlayerPosRange), ORDER(-20));

namespace {

// The length of the ray that decides between digging and flying. MoveMent keeps half of it as the
// gap to rock, so a shortened stride ends where the next ray can reach the rock.
constexpr float digReach = 0.5f;
constexpr float handOverDistance = 2;
constexpr float energyRouterRange = 10;
constexpr float bodyScale = 1.15f;
constexpr float ceiling = 0.5f;

/// In the order of MiningToolUsingEnum.
constexpr struct {
    std::string_view childTypeKey;
    // Pointers to members let GetMiningTool set the flags of all the tools in one loop.
    bool MinerRobot::*typeB;
    bool MinerRobot::*typeC;
} tools[] = {
    {"pickaxeChildTypeIndex", &MinerRobot::pickaxeTypeB, &MinerRobot::pickaxeTypeC},
    {"drillChildTypeIndex", &MinerRobot::drillTypeB, &MinerRobot::drillTypeC},
    {"impactChildTypeIndex", &MinerRobot::impactTypeB, &MinerRobot::impactTypeC},
    {"particleChildTypeIndex", &MinerRobot::particleTypeB, &MinerRobot::particleTypeC},
};

// While this holds, the robot is outside the normal dig area: MoveMent skips the boundary and
// WatchDepth does not count.
bool InRoom() { return GameManager::instance->minerInCave || GameManager::instance->minerInSpecialRoom; }

}  // namespace

void MinerRobot::OnCreate() {
    instance = this;
    GetMiningTool();
}

void MinerRobot::OnStart() {
    Tool().SetActive(true);
    // Until these calls have run, the flight speed and the range do not yet hold the values worked
    // out for this round.
    After(0.1f, &MinerRobot::LoadData);
    After(0.3f, &MinerRobot::SetPlayerPosRange);
}

void MinerRobot::GetMiningTool() {
    miningToolIndex = PlayerPrefsManager::StoredMiningTool();
    thisMiningToolUsing = static_cast<MiningToolUsingEnum>(miningToolIndex);
    // The stored index picks a row here and a tool in Tool() without a check, so it must lie
    // between 0 and 3.
    const auto& chosen = tools[miningToolIndex];
    miningToolChildTypeIndex = Service<Settings>().GetIndex(chosen.childTypeKey, 3);
    for (const auto& tool : tools) {
        // Every flag is written, so an earlier choice cannot linger. The drill with child type 2
        // sets only `drillTypeC`; child type 0 leaves all the flags false.
        this->*tool.typeB = &tool == &chosen && miningToolChildTypeIndex == 1;
        this->*tool.typeC = &tool == &chosen && miningToolChildTypeIndex == 2;
    }
}

MiningToolBase& MinerRobot::Tool() const {
    // Must keep the order of MiningToolUsingEnum, whose value is the index. The chosen tool has to
    // be assigned, because it is dereferenced at once.
    const Ref<MiningToolBase> all[] = {miningToolManuscript, miningToolDrill, miningToolImpact, miningToolParticle};
    return *all[static_cast<int>(thisMiningToolUsing)];
}

void MinerRobot::LoadData() {
    moveSpeed = DataManager::instance->miningMoveSpeedValue + 0.1f * CharacterDataManager::instance->speedValue;
    // Switches off every tool, hidden ones included, before the chosen one comes on. Going through
    // off and on makes its OnEnable load fresh values even if it was already in use.
    for (Ref<MiningToolBase> tool : node->GetAllInChildren<MiningToolBase>(Inactive::Include)) tool->SetActive(false);
    Tool().SetActive(true);
    MinerAnimation::instance->SetAnimationSpeed();
}

void MinerRobot::UpdateMiningToolData() {
    // A tool that is not live needs no update here, since it loads its values when it is enabled.
    if (Tool().Live()) Tool().LoadData();
}

void MinerRobot::SetPlayerPosRange() {
    // The earlier underground has no generator; its row is walled in with stone.
    if (!TilesGridChunkManager::instance) {
        // Limits this wide never stop the robot, so only the ceiling still counts in
        // WorldBoundaryCheck.
        posXMax = std::numeric_limits<float>::max();
        posXMin = -posXMax;
        posYMin = -posXMax;
        return;
    }
    const TilesGridChunkManager& grid = *TilesGridChunkManager::instance;
    // Ten units per chunk, less half a unit to stay inside the edge. With `chunkCountHalf` 3 the
    // robot may fly from -29.5 to 29.5; with `chunkCountDepth` 5 it may go down to -49.5.
    posXMax = 10 * grid.chunkCountHalf - 0.5f;
    posXMin = -posXMax;
    posYMin = -10 * grid.chunkCountDepth + 0.5f;
}

void MinerRobot::OnFrame() {
    const Vec2 steering = MobileCanvas::Steering();
    horizontalValue = steering.x;
    verticalValue = steering.y;
    // Purely vertical input keeps the last facing, and the scale is written only when the robot
    // turns.
    if (horizontalValue != 0 && playerFacingRight != (horizontalValue > 0)) {
        playerFacingRight = !playerFacingRight;
        tavoCharacter->SetLocalScale(bodyScale * Vec3(playerFacingRight ? -1 : 1, 1, 1));
    }
}

void MinerRobot::OnStep() {
    const GameState state = GameManager::instance->thisGameState;
    // In any other state the robot neither moves nor digs, and the drill boost does not run down.
    if (state != GameState::Mining && state != GameState::TeachingNoMonster) return;

    moveDir = {horizontalValue, verticalValue, 0};
    // The ray must come before Dig, which copies this hit to the tool. It uses the raw input;
    // MoveMent may change `moveDir` afterwards.
    hit2D = Raycast(Position(), moveDir, digReach, tileLayerMask);
    hit2D ? Dig() : MoveMent();
    SetDigging(static_cast<bool>(hit2D));
    WatchTruck();
    WatchDepth();

    // The timer runs only while the boost is on, because the left side of the `&&` is tested
    // first.
    if (drillTypeBSpeedUp && (drillTypeBBuffTimer -= Time::step) <= 0) {
        drillTypeBSpeedUp = false;
        DrillTypeBBuffOver();
    }
}

void MinerRobot::Dig() {
    MinerAnimation& animation = *MinerAnimation::instance;
    MiningToolBase& tool = Tool();
    // The tool judges its blow from these fields, so they must be set before DigStep.
    tool.hit2D = hit2D;
    tool.horizontalValue = horizontalValue;
    tool.verticalValue = verticalValue;
    tool.DigStep();
    animation.SetAnimationSpeed();
    animation.animator->Set("horizontal", horizontalValue);
    animation.animator->Set("vertical", verticalValue);
}

void MinerRobot::SetDigging(bool on) {
    // Acts only on a change. Otherwise DiggingBegin would clear the trail in every step of a dig.
    if (digging == on) return;
    digging = on;
    on ? Get<MinerDisplay>()->DiggingBegin() : Get<MinerDisplay>()->DiggingOver();
    MinerAnimation::instance->animator->Set("digging", on);
}

void MinerRobot::MoveMent() {
    if (enterCave) {
        // Close to the point the robot just waits until EnterCaveOver. This flight uses the bare
        // `moveSpeed`, and skips the boundary, the rock check and the minimap.
        if (Distance(Position(), enterCavePos) <= 0.25f) return;
        moveDir = Normalized(enterCavePos - Position());
        node->Move(moveDir * Time::step * moveSpeed);
        return;
    }

    if (!InRoom()) WorldBoundaryCheck();
    // `moveDir` is not normalized here, so a half-pushed stick gives half the speed.
    Vec3 stride = FlightSpeed() * (moveDir * Time::step);
    // With every boost at once a stride outruns the dig ray, and would end inside the rock.
    if (const RayHit ahead = Raycast(Position(), stride, Length(stride), tileLayerMask)) {
        // A stride of 0.6 towards rock at 0.55 is cut to 0.55 - 0.25 = 0.3. The max keeps the
        // robot from being pushed backwards when the rock is nearer than 0.25, which can happen
        // once the boundary check has changed the direction.
        stride = Normalized(stride) * std::max(ahead.distance - digReach / 2, 0.f);
    }
    node->Move(stride);
    ReportCell();

    MiningToolBase& tool = Tool();
    // Clears what the last dig step left, as the robot now pushes against nothing.
    tool.horizontalValue = tool.verticalValue = 0;
    const Vec2 facing(Get<MinerDisplay>()->lookingRight ? 1 : -1, 0);
    // A direction that the boundary check has zeroed counts as hovering too, so the tool then gets
    // the facing.
    tool.CarryStep(moveDir == Vec3(0) ? facing : Vec2(moveDir));
}

void MinerRobot::WorldBoundaryCheck() {
    const Vec3 at = Position();
    // Only movement further outwards is stopped, so a robot beyond a limit can still return. At x
    // 29.6 with a limit of 29.5, right is blocked and left is not.
    if (moveDir.x < 0 ? at.x < posXMin : at.x > posXMax) moveDir.x = 0;
    if (moveDir.y < 0 ? at.y < posYMin : at.y > ceiling) moveDir.y = 0;
    // Hidden rock has no collider: until the surface is shown, the robot waits above it.
    const auto grid = TilesGridChunkManager::instance;
    if (moveDir.y < 0 && grid && !grid->surfaceSolid) moveDir.y = 0;
}

float MinerRobot::TruckBoost() const {
    // More than one router adds nothing: the count is only tested, and the factor stays 2.
    const bool routed = RelicRainbowManager::instance->energyRouterCount > 0 &&
                        Distance(Vec2(Position()), Vec2(MinerTruck::Where())) < energyRouterRange;
    const bool buffed = MinerTruck::instance && MinerTruck::instance->nearbyTruckBuffWorks;
    return (routed ? 2 : 1) * (buffed ? 2 : 1);
}

float MinerRobot::FlightSpeed() const {
    // The bonuses multiply. A `moveSpeed` of 2 with a truck boost of 2, a pipe of power 1 and the
    // drill boost gives 2 × 2 × 1.3 × 2.15 = 11.18.
    float speed = moveSpeed * TruckBoost();
    if (gotEnergySteelPipeBuff && DevicesManager::instance && DevicesManager::instance->energySteelPipeDevice)
        speed *= 1 + 0.3f * DevicesManager::instance->energySteelPipeDevice->power;
    if (drillTypeBSpeedUp) speed *= 2.15f;
    return speed;
}

void MinerRobot::ReportCell() {
    // The minus makes rows grow downwards: position (-1.5, -2.3) is cell (-2, 3).
    const int x = FloorToInt(Position().x), y = -FloorToInt(Position().y);
    if (x == globalPosX && y == globalPosY) return;
    globalPosX = x;
    globalPosY = y;
    if (GroundTilesMapManager::instance) GroundTilesMapManager::instance->ShowPlayerPos(x, y);
}

void MinerRobot::WatchTruck() {
    if (!MinerTruck::instance) return;  // Nothing to hand over to.
    distanceToTruck = Distance(Position(), MinerTruck::Where());
    // `closeEnough` makes each crossing count once: the bag is emptied on arrival, not in every
    // step near the truck, and the robot must leave before it can hand over again. At exactly 2
    // neither branch runs.
    if (distanceToTruck < handOverDistance && !closeEnough) {
        closeEnough = true;
        MinerRobotBag::instance->CollectAllMinerals();
    } else if (distanceToTruck > handOverDistance && closeEnough) {
        closeEnough = false;
        if (auto tips = TipsDataManager::instance) tips->ShowBackToTruckTip();
    }
}

void MinerRobot::WatchDepth() {
    const int depth = std::abs(RoundToInt(Position().y));
    // Caves and time-crack rooms lie far away, and are no depth that was dug to.
    if (depth <= maxDepth || InRoom() || enterCave) return;
    maxDepth = depth;
    if (RelicManager::instance->explorerMedalCount > 0) {
        RelicManager::instance->UpdateExplorerMedalDepth();
        WeaponsManager::instance->WeaponsUpdateData();
    }
    RoundDataManager::instance->UpdateDeepReached(maxDepth);
}

void MinerRobot::EnterCave(Vec3 pos) {
    // Only notes the target; MoveMent does the flying in the steps that follow.
    enterCavePos = pos;
    enterCave = true;
}

void MinerRobot::DrillTypeBSpeedUP() {
    drillTypeBSpeedUpEffect->SetActive(true);
    drillTypeBSpeedUp = true;
    // Restarts the time instead of adding to it: a new call with 0.5 seconds left gives 2, not
    // 2.5.
    drillTypeBBuffTimer = 2;
}

// Hides the effect only. The speed depends on `drillTypeBSpeedUp`, which OnStep clears just before
// this call.
void MinerRobot::DrillTypeBBuffOver() { drillTypeBSpeedUpEffect->SetActive(false); }
