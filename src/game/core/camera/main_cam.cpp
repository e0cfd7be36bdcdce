/*
 * Chooses a target for the camera on each step and moves part of the way towards it. The target
 * depends on the game state, the waves and whether the scene is the surface mode; outside caves
 * its x is held near the world's edges. Zooming runs apart from this, as a tween of the
 * orthographic size that is started by view changes or by a turned phone. The jump methods set the
 * position directly, after which the easing carries on from there.
 */
#include "game/core/camera/main_cam.h"

#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"
#include "game/core/landing/planet_landing_ship.h"
#include "game/core/platform/platform_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/monsters/monster_manager.h"
#include "game/surface_mode/box/miner_box.h"
#include "game/surface_mode/devices/device_manager.h"
#include "game/surface_mode/truck/tank.h"
#include "game/truck/miner_truck.h"
#include "game/world/level/level_map_data_so.h"
#include "game/world/tiles/tiles_grid_chunk_manager.h"

// It starts after the chunk grid, and before the game flow moves it.
COMPONENT(MainCam, Component,
          FIELDS(thisCamera, offset, worldLeftEdge, worldRightEdge, mobileVersion, cameraMiningSize,
                 cameraFightningSize, cameraSizeAddidional, offsetTemp, targetPos, allLayers, noUILayers, noUIMode,
                 focusOnMinerBoxYPosOffset, fellowGroundDetector),
          OPERATIONS(SwitchToMiningView, SwitchToFightningView, FocusToMinerRobot, CameraShake, FocusOnMinerBox),
          ORDER(-510));

namespace {

using MonstersState = MonsterManager::MonstersState;

// Needs the chunk grid to exist, so code that can run without one tests
// TilesGridChunkManager::instance first.
const LevelMapDataSO& Level() { return *TilesGridChunkManager::instance->currentLevelMapDataSO; }

/// The surface mode has no level, no robot and no run truck: the camera follows its own truck and box.
bool OnSurface() { return !MinerRobot::instance && Tank::instance; }

MonstersState Waves() {
    return MonsterManager::instance ? MonsterManager::instance->thisMonsterState : MonstersState::NoMonsters;
}

}  // namespace

void MainCam::OnCreate() {
    instance = this;
    thisCamera = Get<Camera>();
}

void MainCam::OnStart() {
    mobileVersion = PlatformManager::IsMobile();
    zoomedUpright = Upright();
    if (OnSurface()) {
        offset = Position() - Tank::instance->Position();
        worldRightEdge = 160;
        worldLeftEdge = -worldRightEdge;
        UpdateRenderingLayers();
        return;
    }
    offset = Position() - MinerRobot::instance->Position();
    // Without a level, the robot digs in the earlier underground, which has no edge to stop at.
    worldRightEdge = TilesGridChunkManager::instance ? 10.f * Level().chunkCountHalf - 12 : 1e6f;
    // The world is centred on x = 0. With a chunkCountHalf of 10 the edges lie at 10 * 10 - 12 =
    // 88 and at -88.
    worldLeftEdge = -worldRightEdge;
    UpdateRenderingLayers();
}

void MainCam::OnStep() {
    // A phone turned during a run: the view is zoomed again for the screen's new shape.
    if (mobileVersion && !OnSurface() && Upright() != zoomedUpright) {
        // The two flags differ here, so flipping one makes them agree, and each turn of the screen
        // zooms once.
        zoomedUpright = !zoomedUpright;
        UpdateView();
    }
    ChooseTarget();
    constexpr float overshoot = 10;
    if (!GameManager::instance->minerInCave) {
        // Limits the target, not the camera itself. With an edge at 88 the target stops at 98.
        targetPos.x = std::clamp(targetPos.x, worldLeftEdge - overshoot, worldRightEdge + overshoot);
    }
    // Covers a tenth of the remaining distance per step: towards a target at 10, the camera goes
    // from 0 to 1, 1.9 and 2.71.
    SetPosition(Lerp(Position(), targetPos, 0.1f));
}

void MainCam::ChooseTarget() {
    // Starts afresh from `offset` on each step; otherwise the lifts below would add up from step
    // to step.
    offsetTemp = offset;
    if (OnSurface()) {
        const bool mining = GameManager::instance->thisGameState == GameState::Mining && MinerBox::instance;
        targetPos = (mining ? MinerBox::instance->Position() : Tank::instance->Position()) + offsetTemp;
        return;
    }
    const bool watchSky = Waves() == MonstersState::AtLeastOneMonster ||
                          (Waves() == MonstersState::NoMonsters && TilesGridChunkManager::instance && Level().noMining);
    // Adds to the shift of the game state below: mining with a monster about gives 4 - 2 = 2
    // upwards, and a moving truck 4 + 2 = 6.
    if (watchSky) offsetTemp.y += 4;

    switch (GameManager::instance->thisGameState) {
        case GameState::Mining:
        case GameState::TeachingNoMonster:
            offsetTemp.y -= 2;
            targetPos = MinerRobot::instance->Position() + offsetTemp;
            break;
        case GameState::TankMoving:
            offsetTemp.y += 2;
            targetPos = MinerTruck::Where() + offsetTemp;
            break;
        case GameState::Landing: targetPos = PlanetLandingShip::instance->Position() + offsetTemp; break;
        // In other states the camera is its own target, so it rests unless the edge limit moves
        // it.
        default: targetPos = Position();
    }
}

// A square screen counts as sideways.
bool MainCam::Upright() {
    const Vec2 screen = Screen::Size();
    return screen.x < screen.y;
}

void MainCam::FocusToLandingShipFast() {
    JumpTo(Vec3(Vec2(PlanetLandingShip::instance->Position()), -10));
    // Set at once, without a tween and without the extra width that ZoomTo grants for
    // truckSuperVision.
    thisCamera->orthographicSize = SizeOnThisScreen(cameraFightningSize);
}

void MainCam::FocusToMinerRobot() {
    // Uses the lift left by the last ChooseTarget, so the jump lands where the easing was heading.
    targetPos = MinerRobot::instance->Position() + offsetTemp;
    JumpTo(targetPos);
}

void MainCam::FocusOnMinerBox() {
    if (MinerBox::instance) TweenMoveY(node, MinerBox::instance->Position().y - focusOnMinerBoxYPosOffset, 1);
}

void MainCam::JumpTo(Vec3 position) {
    SetPosition(position);
    node->Snap();
}

void MainCam::SwitchToMiningView() {
    if (!Level().noMining) After(1.5f, &MainCam::SwitchToMiningViewDelay);
}

// Calls the delayed half directly, so neither the 1.5 second wait nor the noMining test applies
// here.
void MainCam::UpdateView() {
    Waves() == MonstersState::NoMonsters ? SwitchToMiningViewDelay() : SwitchToFightningView();
}

void MainCam::ZoomTo(float size) {
    // A wave that begins just after the last one must not be met by the late zoom to the mining view.
    CancelCall(&MainCam::SwitchToMiningViewDelay);
    // The additions stack: the mining size 7.5 becomes 12.5 with truckSuperVision, and 23.5 on an
    // upright phone.
    if (MinerTruck::instance && MinerTruck::instance->truckSuperVision) size += 5;
    TweenField(thisCamera, &Camera::orthographicSize, SizeOnThisScreen(size), 1);
}

void MainCam::CameraShake() {
    constexpr float seconds = 0.2f;
    ShakeRotation(node, seconds, 1, 30, 1);
    // Sets the angle back to 0 when the shake ends, so that no tilt remains.
    After(seconds, &MainCam::CameraShakeOver);
}

void MainCam::UpdateRenderingLayers() { thisCamera->layers = noUIMode ? noUILayers : allLayers; }

void MainCam::ChangeRenderingMode() {
    noUIMode = !noUIMode;
    UpdateRenderingLayers();
}
