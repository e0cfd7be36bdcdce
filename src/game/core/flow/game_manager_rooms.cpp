// The robot's way into and out of caves and time-crack rooms.

#include "engine/scene/scene.h"
#include "game/core/audio/bgm_player_manager.h"
#include "game/core/camera/main_cam.h"
#include "game/core/flow/game_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/ui_round/effects/effect_canvas.h"
#include "game/world/rooms/caves.h"

namespace {

// The time between the start of the fade and the robot's move; shortening it below the fade's
// length would let the jump be seen.
constexpr float cavePassageSeconds = 1;

// Without an effect canvas there is no fade, but the passage itself still takes place.
void FadeToBlack(bool black) {
    if (const auto canvas = EffectCanvas::instance)
        black ? canvas->EnterCaveMaskFadeIn() : canvas->EnterCaveMaskFadeOut();
}

/// The robot lands there, and the camera with it.
void PutRobotAt(Vec3 pos) {
    MinerRobot& robot = *MinerRobot::instance;
    robot.SetPosition(pos);
    robot.node->Snap();
    robot.EnterCaveOver();
    MainCam::instance->FocusToMinerRobot();
}

}  // namespace

// First half of the passage: the robot starts to enter and the screen darkens. EnterCaveDelay does
// the actual move a second later.
void GameManager::EnterCave(Vec3 pos) {
    MinerRobot::instance->EnterCave(pos);
    FadeToBlack(true);
    After(cavePassageSeconds, &GameManager::EnterCaveDelay);
}

void GameManager::EnterCaveDelay() {
    CaveManager& caves = *CaveManager::instance;
    caves.ShowCave();
    // The entrance is closed before the robot is moved, and ExitCaveDelay does the same with the
    // exit.
    if (caves.caveEntrance) caves.caveEntrance->canEnter = false;
    minerInCave = true;
    currentCave = caves.currentCave;
    // The robot arrives at the cave's exit, the same spot it will leave by.
    PutRobotAt(caves.currentCave->caveExit->Position());
    FadeToBlack(false);
}

void GameManager::ExitCave(Vec3 pos) {
    MinerRobot::instance->EnterCave(pos);
    FadeToBlack(true);
    After(cavePassageSeconds, &GameManager::ExitCaveDelay);
}

void GameManager::ExitCaveDelay() {
    CaveManager& caves = *CaveManager::instance;
    // Clears this class's reference only. The cave manager's own currentCave is still needed two
    // lines below, so HideCave must not clear it.
    currentCave = nullptr;
    caves.HideCave();
    caves.currentCave->caveExit->canExit = false;
    minerInCave = false;
    PutRobotAt(caves.caveEntrance->Position());
    FadeToBlack(false);
}

// Only darkens the screen. Unlike the caves, no second half is scheduled here:
// EnterSpecialRoomOver or ExitSpecialRoomOver has to be called to lift the black.
void GameManager::EnterSpecialRoom() { FadeToBlack(true); }

// Music and heads-up display stay off for the whole stay, until ExitSpecialRoomOver restores both.
void GameManager::EnterSpecialRoomOver() {
    FadeToBlack(false);
    minerInSpecialRoom = true;
    BGMPlayerManager::instance->AllBGMFadeOut();
    ShowHud(false);
}

void GameManager::ExitSpecialRoomOver() {
    FadeToBlack(false);
    minerInSpecialRoom = false;
    BGMPlayerManager::instance->AllBGMFadeIn();
    ShowHud(true);
}
