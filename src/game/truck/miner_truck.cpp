/*
 * Reads the steering in `OnFrame` and drives the truck with it in `OnStep`. The frame also lets
 * the robot on or off and builds up the machine-oil boost, which the step adds to the speed.
 * `LoadData` has to run before the truck can drive, as the speed starts at zero. The game state
 * decides what the input does: driving needs `TankMoving`, and taking the robot back needs
 * `Mining`.
 */
#include "game/truck/miner_truck.h"
#include "game/truck/abilities/truck_ability_data_manager.h"

#include "engine/input/input.h"
#include "engine/physics/queries.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/core/records/round_data_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/monsters/monster.h"
#include "game/progression/relics/relic_manager.h"
#include "game/truck/body/truck_animation.h"
#include "game/truck/truck_manager.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/hud/mobile_canvas.h"
#include "game/world/level/level_map_data_so.h"

// Ahead of the game flow, which hides the truck when it starts.
COMPONENT(MinerTruck, Component, ORDER(-520), OPERATIONS(LoadData),
          FIELDS(horizontalValue, verticalValue, moveSpeed, worldLeftEdge, worldRightEdge, nearbyTruckBuffWorks, moving,
                 movingRight, machineSpeedAdditional, machineSpeedAdditionalDataTextContainer, machineOilSpeedMax,
                 machineOilAddSpeed, currentTruckAnimation, truckInvisibleAndSpeedUp, truckSuperVision));

void MinerTruck::OnStart() { After(0.1f, &MinerTruck::LoadData); }

void MinerTruck::LoadData() {
    // With `chunkCountHalf` at 5 the edges are -49 and 49.
    worldRightEdge = 10 * GameManager::instance->currentLevelMapData()->chunkCountHalf - 1;
    worldLeftEdge = -worldRightEdge;
    moveSpeed = DataManager::instance->truckMoveSpeedValue;
    // One relic value serves as both the cap of the boost and the base of its growth rate.
    machineOilSpeedMax = machineOilAddSpeed = RelicManager::instance->machineOilValue;
    if (TruckManager::instance) moveSpeed *= TruckManager::instance->currentTruckSelf->truckMoveSpeedMultiplier;
    if (RoundDataManager::instance) RoundDataManager::instance->UpdateTruckMoveSpeedMaxValue(moveSpeed);
}

void MinerTruck::OnFrame() {
    // Comes before the early returns, so the steering stays current under an open panel or a
    // pause.
    ReadInput();
    if (MainCanvas::instance && MainCanvas::instance->showUpgradePanel) return;
    if (GameManager::instance->gamePausing) return;
    MoveRobotOffOrOn();
    if (RelicManager::instance->machineOilCount > 0) UpdateMachineOil();
    ShowBoost();
}

void MinerTruck::ReadInput() {
    const Vec2 steering = MobileCanvas::Steering();
    horizontalValue = steering.x;
    verticalValue = steering.y;

    const float x = Position().x;
    // Cuts only the outward push, so a truck past an edge can still be steered back. The boost
    // then sees no steering and drains too.
    if ((x < worldLeftEdge && horizontalValue < 0) || (x > worldRightEdge && horizontalValue > 0)) horizontalValue = 0;
}

void MinerTruck::MoveRobotOffOrOn() {
    GameManager& game = *GameManager::instance;
    const bool space = Input::Down(Key::Space);
    // Steering of (0.3, -0.8) counts as down, (0.8, -0.3) as driving.
    const bool down = verticalValue < 0 && std::abs(horizontalValue) < std::abs(verticalValue);

    // One chain, so a press that brings the robot in can't also send it out again in the same
    // frame.
    if (game.thisGameState == GameState::Mining) {
        const bool near = Distance(MinerRobot::instance->Position(), Position()) < 1;
        if (near && (space || verticalValue > 0)) game.MinerRobotBackToTruck();
    } else if (game.thisGameState == GameState::TankMoving && (space || down)) {
        game.MinerRobotGetOffTruck();
    } else if (game.thisGameState == GameState::TeachingNoMonster && (space || down)) {
        game.MinerRobotGetOffTruck();
        Animate(0);
    }
}

// With a relic value of 0.4 the boost climbs by 0.2 a second, reaching its cap in about 2 s, and
// drains by 0.6 a second once the steering is let go. Outside `TankMoving` it is lost at once.
void MinerTruck::UpdateMachineOil() {
    const float change = Time::Delta() * machineOilAddSpeed;
    if (GameManager::instance->thisGameState != GameState::TankMoving) {
        machineSpeedAdditional = 0;
        moving = false;
    } else if (std::abs(horizontalValue) < 0.1f) {
        if (machineSpeedAdditional > 0) machineSpeedAdditional -= change * 1.5f;
        // The boost stays active while it drains, which keeps its label up until then.
        if (machineSpeedAdditional <= 0) moving = false;
    } else {
        if (machineSpeedAdditional < machineOilSpeedMax) machineSpeedAdditional += change * 0.5f;
        moving = true;
    }
}

void MinerTruck::ShowBoost() {
    Node& label = *machineSpeedAdditionalDataTextContainer;
    label.SetActive(moving);
    if (moving) label.GetInChildren<WorldText>()->text = fmt::format("{}%", RoundToInt(machineSpeedAdditional * 100));
}

void MinerTruck::OnStep() {
    // Also once the run is over, or the tracks would rattle on under the summary.
    if (GameManager::instance->thisGameState != GameState::TankMoving) return Animate(0);
    if (BlockedByMountain()) return;

    const float speed = (1 + machineSpeedAdditional) * moveSpeed;
    // A share, not a percentage. With `moveSpeed` 2, boost 0.25, haste 0.2 and full steering, the
    // truck covers 2 * 1.25 * 1.2 = 3 units a second, while the animation gets 2.5, without the
    // haste.
    const float haste =
        truckInvisibleAndSpeedUp ? TruckAbilityDataManager::instance->invisibleSpeedUpAddPercentCurrentValue : 0;
    node->Move(Axis::right * (speed * (1 + haste) * Time::step * horizontalValue));
    Animate(speed * horizontalValue);
    if (horizontalValue != 0) movingRight = horizontalValue > 0;
}

// Looks only to the side steered to, so the truck can still back away. It goes through all hits on
// the ray, as an ordinary monster in front must not hide a mountain one behind it.
bool MinerTruck::BlockedByMountain() const {
    const Vec3 ahead = horizontalValue > 0 ? Axis::right : Axis::left;
    const auto hits = RaycastAll(Position() + Axis::up, ahead, 3, LayerMask::Of("Monster"));
    return std::ranges::any_of(hits, [](const RayHit& hit) {
        const auto monster = hit.Get<Monster>();
        return monster && monster->isMountainMonster;
    });
}

void MinerTruck::Animate(float speed) {
    if (currentTruckAnimation) currentTruckAnimation->SetMoveSpeed(speed);
}
