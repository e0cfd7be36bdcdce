// The course of a run: landing, the robot and the truck, waves, and the two ways it ends.

#include "engine/scene/scene.h"
#include "game/core/audio/bgm_player_manager.h"
#include "game/core/camera/main_cam.h"
#include "game/core/flow/game_manager.h"
#include "game/core/landing/planet_landing_ship.h"
#include "game/core/settings/debug_manager.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/money/money_manager.h"

void GameManager::LandingCompleted() {
    PlanetLandingShip::instance->SetActive(false);
    // TODO(digging): show the robot and the truck.
    MinerRobotBackToTruck();
    MainCam::instance->SwitchToMiningView();
    ShowBasePanels(true);
    // TODO(finds): spawn "Prefab/supplyBox" at (Random::Value() > 0.5 ? 20 : -20, 2, 0), its thisSupplyBoxType Three.
    After(0.5f, &GameManager::BeginLandingCompletedDialogue);
}

void GameManager::BeginLandingCompletedDialogue() {
    // TODO(combat): DialogueCanvas LandingCompletedDialogueBegin.
}

void GameManager::MinerRobotGetOffTruck() {
    // TODO(digging): return if currentLevelMapData() has noMining; show the robot and detach it from the truck.
    if (thisGameState == GameState::TeachingNoMonster) return;
    thisGameState = GameState::Mining;
    // TODO(combat): WeaponsManager WeaponsUpdateData.
}

void GameManager::MinerRobotBackToTruck() {
    // TODO(digging): MinerRobotBag CollectAllMinerals; hide the robot and put it in the truck at local (0, 0.25, 0).
    thisGameState = GameState::TankMoving;
    // TODO(tutorial): TipsDataManager's truck-move tip, if there is one.
    // TODO(combat): WeaponsManager WeaponsUpdateData.
    // TODO(digging): MiningToolDrill ColdDownFast, if the robot's tool is the drill.
}

void GameManager::TruckDestroyed() {
    if (RunIsOver() || leaving) return;
    thisGameState = GameState::GameOver;
    MonsterManager::instance->AllMonstersMoveAway();
    // TODO(loop): MainCanvas SpawnGameOverPanel.
    ShowBasePanels(false);
    // TODO(combat): WeaponsManager TurnOffAllWeaponManagers.
    MoneyManager::instance->LostPartTemporaryDiamond();
    // TODO(digging): TruckManager TruckDestroyed.
    TimeSlowDown();
    BGMPlayerManager::instance->AllBGMFadeOut();
}

void GameManager::BackToSpaceButtonClick() {
    if (RunIsOver() || leaving) return;
    // TODO(loop): MainCanvas SpawnGameOverPanel.
    thisGameState = GameState::BackToSpace;
}

void GameManager::MonsterShow() { MainCam::instance->SwitchToFightningView(); }

void GameManager::AllMonsterDead() {
    if (!DebugManager::instance->skipSpawnMonsterWaitingTime) {
        MainCam::instance->SwitchToMiningView();
    }
    // TODO(digging): TruckLife NewWave.
    // TODO(combat): if MonsterManager's allWavesSpawned, MonsterWaveTimePanel
    // HideMonsterWaveAndShowAllMonsterClearPanel.
    // TODO(tutorial): TipsDataManager ShowShipLunchTip, if there is one.
}

void GameManager::NewWaveBegin() {
    // TODO(finds): destroy currentWanderingTrader's node, if there is one.
    currentWanderingTrader = nullptr;
}

void GameManager::SpawnWanderingTrader() {
    // TODO(finds): currentWanderingTrader is "Prefab/wanderingTrader", spawned 5 units to the left of the truck.
}

void GameManager::SkipToBossWave() { MonsterManager::instance->SkipToBossWave(); }
