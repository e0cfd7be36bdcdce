// The course of a run: landing, the robot and the truck, waves, and the two ways it ends.

#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/bgm_player_manager.h"
#include "game/core/camera/main_cam.h"
#include "game/core/flow/game_manager.h"
#include "game/core/landing/planet_landing_ship.h"
#include "game/core/settings/debug_manager.h"
#include "game/mining/minerals/miner_robot_bag.h"
#include "game/mining/robot/miner_robot.h"
#include "game/mining/tools/mining_tool_drill.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/relics/relic_gifts.h"
#include "game/progression/trader/wandering_trader.h"
#include "game/truck/miner_truck.h"
#include "game/truck/truck_life.h"
#include "game/truck/truck_manager.h"
#include "game/truck/weapons/weapons_manager.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/hud/monster_wave_time_panel.h"
#include "game/ui_round/tutorial/tips_data_manager.h"
#include "game/world/level/level_map_data_so.h"

// Ends the Landing state. Robot and truck, hidden by SetUpPlanet, are both activated, and boarding
// then hides the robot again and sets TankMoving.
void GameManager::LandingCompleted() {
    PlanetLandingShip::instance->SetActive(false);
    if (auto tips = TipsDataManager::instance) tips->LandingOver();
    MinerRobot::instance->SetActive(true);
    MinerTruck::instance->SetActive(true);
    MinerRobotBackToTruck();
    MainCam::instance->SwitchToMiningView();
    ShowBasePanels(true);
    // The box appears at x = 20 or x = -20 with equal chance, at height 2.
    const Vec3 dropPoint(Random::Chance(0.5f) ? 20 : -20, 2, 0);
    Spawn<SupplyBox>("Prefab/supplyBox", dropPoint)->thisSupplyBoxType = SupplyBox::SupplyBoxType::Three;
    After(0.5f, &GameManager::BeginLandingCompletedDialogue);
}

void GameManager::BeginLandingCompletedDialogue() { DialogueCanvas::instance->LandingCompletedDialogueBegin(); }

// Needs a current level, whose data is read without a null check. On a level with noMining the
// robot simply stays aboard.
void GameManager::MinerRobotGetOffTruck() {
    if (currentLevelMapData()->noMining) return;
    MinerRobot::instance->SetActive(true);
    // Detached from the truck, so that it no longer moves along with it.
    MinerRobot::instance->node->SetParent({});
    AudioManager::instance->PlayClip("Audio/Robot/leaveTruck");
    // The lesson without monsters keeps its own state while the robot is out; it ends through
    // ExitTeachingNoMonsterState.
    if (thisGameState == GameState::TeachingNoMonster) return;
    thisGameState = GameState::Mining;
    WeaponsManager::instance->WeaponsUpdateData();
}

// Also used to put the robot aboard at the landing and in the tutorial, not just when the player
// returns from mining.
void GameManager::MinerRobotBackToTruck() {
    // Tested before the state is overwritten below, so the sound belongs to a return from mining
    // and the landing stays silent.
    if (thisGameState == GameState::Mining) AudioManager::instance->PlayClip("Audio/Robot/enterTruck");
    MinerRobotBag::instance->CollectAllMinerals();
    MinerRobot& miner = *MinerRobot::instance;
    miner.EnsureStarted();  // Boarded before its first frame, as in the tutorial, it would wait for its first drop.
    miner.SetActive(false);
    // As a child of the truck, 0.25 above its origin, the hidden robot is carried along and gets
    // off where the truck then stands.
    miner.node->SetParent(MinerTruck::instance->node);
    miner.node->SetLocalPosition({0, 0.25f, 0});
    thisGameState = GameState::TankMoving;
    if (auto tips = TipsDataManager::instance) tips->ShowTruckMoveTip();
    // Runs after the state has changed, so weapons that look at the state find TankMoving.
    WeaponsManager::instance->WeaponsUpdateData();
    if (miner.thisMiningToolUsing == MinerRobot::MiningToolUsingEnum::Drill) miner.miningToolDrill->ColdDownFast();
}

void GameManager::TruckDestroyed() {
    if (RunIsOver() || leaving) return;
    // Set before anything else, so a second call is turned away by RunIsOver and no choice panel
    // can open over the summary.
    thisGameState = GameState::GameOver;
    MonsterManager::instance->AllMonstersMoveAway();
    MainCanvas::instance->SpawnGameOverPanel();
    ShowBasePanels(false);
    WeaponsManager::instance->TurnOffAllWeaponManagers();
    // The price of losing the truck: BackToSpaceButtonClick ends the run without this loss.
    MoneyManager::instance->LostPartTemporaryDiamond();
    if (TruckManager::instance) TruckManager::instance->TruckDestroyed();
    // Besides the brief slow motion, this ends any pause in force when its delay runs out.
    TimeSlowDown();
    BGMPlayerManager::instance->AllBGMFadeOut();
}

// The voluntary end of a run. Weapons, monsters and music are left as they are, and the state
// changes only after the summary has been spawned.
void GameManager::BackToSpaceButtonClick() {
    if (RunIsOver() || leaving) return;
    MainCanvas::instance->SpawnGameOverPanel();
    thisGameState = GameState::BackToSpace;
}

void GameManager::MonsterShow() { MainCam::instance->SwitchToFightningView(); }

void GameManager::AllMonsterDead() {
    // With the waiting time skipped, the camera is not moved back to the mining view between
    // waves.
    if (!DebugManager::instance->skipSpawnMonsterWaitingTime) {
        MainCam::instance->SwitchToMiningView();
    }
    TruckLife::instance->NewWave();
    // Being rid of the monsters is not enough: the all-clear panel waits until the last wave has
    // been spawned too.
    if (MonsterManager::instance->allWavesSpawned)
        MonsterWaveTimePanel::instance->HideMonsterWaveAndShowAllMonsterClearPanel();
    if (auto tips = TipsDataManager::instance) tips->ShowShipLunchTip();
}

// A trader still present leaves when the next wave begins. The reference is cleared so that
// nothing later uses the destroyed one.
void GameManager::NewWaveBegin() {
    if (currentWanderingTrader) currentWanderingTrader->node->Destroy();
    currentWanderingTrader = nullptr;
}

void GameManager::SpawnWanderingTrader() {
    // Placed 5 to the negative x side of the truck: with the truck at x = 12 the trader stands at
    // 7.
    currentWanderingTrader =
        Spawn<WanderingTrader>("Prefab/wanderingTrader", MinerTruck::instance->Position() + Vec3(-5, 0, 0));
}

void GameManager::SkipToBossWave() { MonsterManager::instance->SkipToBossWave(); }
