// The robot's way into and out of caves and time-crack rooms.

#include "engine/scene/scene.h"
#include "game/core/audio/bgm_player_manager.h"
#include "game/core/flow/game_manager.h"

namespace {

constexpr float cavePassageSeconds = 1;

}  // namespace

void GameManager::EnterCave([[maybe_unused]] Vec3 pos) {
    // TODO(finds): MinerRobot EnterCave(pos); EffectCanvas EnterCaveMaskFadeIn.
    After(cavePassageSeconds, &GameManager::EnterCaveDelay);
}

void GameManager::EnterCaveDelay() {
    // TODO(finds): CaveManager ShowCave; put the robot at the current cave's exit; the entrance's canEnter is false;
    // MainCam FocusToMinerRobot; MinerRobot EnterCaveOver; currentCave is the CaveManager's; EnterCaveMaskFadeOut.
    minerInCave = true;
}

void GameManager::ExitCave([[maybe_unused]] Vec3 pos) {
    // TODO(finds): MinerRobot EnterCave(pos); EffectCanvas EnterCaveMaskFadeIn.
    After(cavePassageSeconds, &GameManager::ExitCaveDelay);
}

void GameManager::ExitCaveDelay() {
    currentCave = nullptr;
    // TODO(finds): CaveManager HideCave; MinerRobot EnterCaveOver; put the robot at the cave entrance; the exit of the
    // CaveManager's current cave gets canExit false; MainCam FocusToMinerRobot; EnterCaveMaskFadeOut.
    minerInCave = false;
}

void GameManager::EnterSpecialRoom() {
    // TODO(finds): EffectCanvas EnterCaveMaskFadeIn.
}

void GameManager::EnterSpecialRoomOver() {
    // TODO(finds): EffectCanvas EnterCaveMaskFadeOut.
    minerInSpecialRoom = true;
    BGMPlayerManager::instance->AllBGMFadeOut();
    ShowHud(false);
}

void GameManager::ExitSpecialRoomOver() {
    // TODO(finds): EffectCanvas EnterCaveMaskFadeOut.
    minerInSpecialRoom = false;
    BGMPlayerManager::instance->AllBGMFadeIn();
    ShowHud(true);
}
