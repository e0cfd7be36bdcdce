// Leaving one scene for another.

#include "engine/scene/scene.h"
#include "game/core/audio/bgm_player_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/core/records/game_round_data_manager.h"
#include "game/core/records/player_round_manager.h"
#include "game/core/records/round_data_manager.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/progression/labs/labs.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/scene_change_mask_canvas.h"
#include "game/ui_round/summary/game_over_panel.h"

namespace {

// Goes through the mask canvas, whose instance must exist; PrepareReload calls LoadScene directly
// instead.
void FadeToScene(const std::string& name) { SceneChangeMaskCanvas::instance->LoadScene(name); }

/// A run reads the slot again as it begins, so whatever is not saved by then would be lost.
void BeginRun() {
    DataPersistenceManager::instance->SaveProgress();
    // The round manager is optional here: without one, progress is still saved and the scene
    // change goes on.
    if (RoundDataManager::instance) RoundDataManager::instance->NewRoundBegin();
}

void SetSail() {
    // The spawner is told before BeginRun, so anything it changes is already in place when
    // progress is saved.
    if (LabDiamondAutoSpawner::instance) LabDiamondAutoSpawner::instance->ShipSetSail();
    BeginRun();
}

}  // namespace

bool GameManager::BeginLeaving() {
    // std::exchange sets the flag and hands back its old value, so the first exit gets true and a
    // second click, or another exit during the fade, gets false and must do nothing.
    if (std::exchange(leaving, true)) return false;
    // The panel settles here, before the callers save, reset money or load, so what it settles is
    // part of what they work on.
    if (MainCanvas::instance && MainCanvas::instance->currentGameOverPanel)
        MainCanvas::instance->currentGameOverPanel->Settle();
    return true;
}

void GameManager::GoToMenuScene() {
    if (BeginLeaving()) FadeToScene("Menu");
}

void GameManager::GoToOpenScene() {
    if (!BeginLeaving()) return;
    BeginRun();
    FadeToScene("Open");
}

void GameManager::GoToSpaceScene() {
    if (BeginLeaving()) FadeToScene("Space");
}

void GameManager::GoToPlanetScene() {
    if (!BeginLeaving()) return;
    SetSail();
    FadeToScene("Planet");
}

void GameManager::GoToLandingScene() {
    if (!BeginLeaving()) return;
    SetSail();
    FadeToScene("Landing");
}

void GameManager::GoToGameEndingScene() {
    if (!BeginLeaving()) return;
    FadeToScene("GameEnding");
    BGMPlayerManager::instance->AllBGMFadeOut();
}

void GameManager::BackToSpaceScene() {
    if (!BeginLeaving()) return;
    // Leaving can start from a paused game, so the pause is lifted before anything else.
    GameUnPause();
    // Drops the levels gained in the run by copying the permanent ones over them. Values and
    // prices are not recomputed by this call.
    DataManager::instance->PermanentLevelsToTemporaryLevels();
    BluePrintAndUnlockManager::instance->UnEquipAllWeapons();
    if (PlayerRoundManager::instance) PlayerRoundManager::instance->PlayerRoundEnd();
    MoneyManager::instance->BackToSpaceAndSaveDiamond();
    // The round is ended and the diamonds are handled before the round's data is fetched, and
    // fetching comes before NewRoundDataSave. Keep new steps on the right side of that save.
    if (RoundDataManager::instance) RoundDataManager::instance->GetCurrentData();
    if (GameRoundDataManager::instance) GameRoundDataManager::instance->NewRoundDataSave();
    FadeToScene("Space");
}

void GameManager::GameRestartButtonClick() {
    if (!BeginLeaving()) return;
    // The money is reset before PrepareReload, because that saves progress through BeginRun.
    if (thisGameScene == GameScene::Planet) MoneyManager::instance->ReloadPlanetSceneResetData();
    PrepareReload();
}

// Differs from GameRestartButtonClick in leaving the money alone and in taking the weapons off,
// which happens after the save inside PrepareReload.
void GameManager::ReloadScene() {
    if (!BeginLeaving()) return;
    PrepareReload();
    BluePrintAndUnlockManager::instance->UnEquipAllWeapons();
}

// Expects the caller to have passed BeginLeaving, since it has no guard of its own against a
// second reload.
void GameManager::PrepareReload() {
    GameUnPause();
    BeginRun();
    LoadScene(currentSceneName);
}
