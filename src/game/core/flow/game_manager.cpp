// Setting a scene up, pause and speed.

#include "game/core/flow/game_manager.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "game/core/audio/bgm_player_manager.h"
#include "game/core/camera/main_cam.h"
#include "game/core/landing/planet_landing_ship.h"
#include "game/core/levels/data_manager.h"
#include "game/core/platform/platform_manager.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/core/settings/player_prefs_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/labs/lab_data_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/data/weapon_group_data_managers.h"
#include "game/truck/miner_truck.h"
#include "game/ui_hub/focus/controller_select_panel.h"
#include "game/ui_hub/options/game_pause_canvas.h"
#include "game/ui_round/effects/effect_canvas.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/tutorial/tips_data_manager.h"
#include "game/world/tiles/tiles_grid_chunk_manager.h"

// Early, so that everyone else finds it when created.
COMPONENT(GameManager, Component, ORDER(-500),
          FIELDS(thisGameState, thisGameScene, thisGameSpeedState, gamePausing, relicChoosing, showingMap,
                 resolutionFixer, currentSceneName, mobileCanvasRoot, minerInCave, minerInSpecialRoom,
                 currentLevelIndex, scaleMultiplier, consoleActive, mobilePlatform),
          OPERATIONS(GamePause, GameUnPause, GameResume, BackToGameSpeed, GameSpeedUp, GameSpeedDown, TimeSlowDown,
                     MenuButtonDown),
          OPERATIONS(LandingCompleted, MinerRobotGetOffTruck, MinerRobotBackToTruck, EnterTeachingNoMonsterState,
                     ExitTeachingNoMonsterState, SwitchToMiningState, BackToSpaceState, MinerBoxShowUp,
                     MinerBoxTakeBack, TruckDestroyed, BackToSpaceButtonClick),
          OPERATIONS(GoToMenuScene, GoToOpenScene, GoToSpaceScene, GoToPlanetScene, GoToLandingScene,
                     GoToGameEndingScene, BackToSpaceScene, GameRestartButtonClick, ReloadScene),
          OVERLOAD(RelicChooseBegin, int),
          OPERATIONS(RewardRelicChooseBegin, RelicChooseEnd, DeviceChooseBegin, RewardMiningDeviceChooseBegin,
                     DeviceChooseEnd, TruckAbilityChooseBegin, TruckAbilityChooseEnd, WeaponChooseBegin,
                     WeaponChooseBeginFast, WeaponChooseEnd, TrinketChooseBegin, TrinketChooseEnd, ScrollChooseBegin,
                     ScrollChooseOver, FondNewBluePrint, FondNewBluePrintConfirm, FindTreasureMineralOfRelic,
                     FindTreasureMineralOfDevice, FindTreasureMineralOfTrinket),
          OPERATIONS(MonsterShow, AllMonsterDead, NewWaveBegin, SkipToBossWave, ShowWaveMapCanvas, HideWaveMapCanvas,
                     SpawnWanderingTrader, SpawnTraderShop, ExitTraderShop),
          OPERATIONS(ResetAllLevels, ShowEffectCanvas, HideEffectCanvas, ShowOrHideMapPanel));

// Publishes the instance and settles scene, state and level before OnStart, which chooses its
// set-up by them.
void GameManager::OnCreate() {
    instance = this;
    resolutionFixer = Screen::Width() / 1920;
    currentSceneName = SceneName();
    // The scene's name is matched against the enumerators: "Planet" gives GameScene::Planet, while
    // a name that matches none leaves the field as it was.
    thisGameScene = ParseEnum<GameScene>(currentSceneName).value_or(thisGameScene);
    if (thisGameScene == GameScene::Planet) thisGameState = GameState::Landing;
    currentLevelIndex = PlayerPrefsManager::StoredLevel();
    // The time scale is set through Time and not held here, so a pause or slowdown still in force
    // from before is ended now.
    BackToGameSpeed();
}

// The tutorial is recognised by the scene's name and not by thisGameScene, which is also Open in a
// scene that matches no enumerator.
void GameManager::OnStart() {
    if (thisGameScene == GameScene::Planet) SetUpPlanet();
    if (thisGameScene == GameScene::Space) SetUpSpace();
    if (InTutorial()) SetUpTutorial();
    // Comes after the set-ups, because those for Planet and Space both change what MoneyManager
    // holds.
    if (MoneyManager::instance) MoneyManager::instance->UpdateCount();
    // Waits half a second and then takes whatever scale the heads-up display has by that time.
    After(0.5f, &GameManager::SetUIPanelSizeMultiplier);
}

void GameManager::OnFrame() {
    // Arming lasts: letting go of the keys does not clear the flag. ConsoleController runs further
    // down in the same frame, so if K completes the pair, its own command fires at once.
    if (Input::Held(Key::J) && Input::Held(Key::K)) consoleActive = true;
    if (Input::Down(Key::Escape)) MenuButtonDown();
    if (consoleActive) ConsoleController();
}

// Puts the scene into its landing phase: the ship is shown and followed, while the robot, the
// truck and the base panels stay hidden until LandingCompleted brings them back. The managers are
// used without null checks, so a planet scene has to contain them all.
void GameManager::SetUpPlanet() {
    MainCam::instance->FocusToLandingShipFast();
    PlanetLandingShip::instance->SetActive(true);
    // Hidden until the landing, the robot loads its speed and bounds now all the same.
    MinerRobot::instance->EnsureStarted();
    MinerRobot::instance->SetActive(false);
    MinerTruck::instance->SetActive(false);
    ShowBasePanels(false);
    DataPersistenceManager::instance->LoadData();
    BluePrintAndUnlockManager::instance->UnEquipAllWeapons();
    BGMPlayerManager::instance->PlayPlanetBGMs();
    MoneyManager::instance->EnterPlanetSceneResetData();
    DataManager::instance->SetData();
}

// Settles the diamonds of the last run: those still held as temporary become ordinary ones on
// arrival in the hub.
void GameManager::SetUpSpace() {
    MoneyManager::instance->TurnTemporaryDiamondToDiamond();
    BGMPlayerManager::instance->PlaySpaceBGM();
    if (auto tips = TipsDataManager::instance) tips->EnterHub();
}

// There is no landing here, so the robot is put aboard directly and the state goes straight to
// TankMoving.
void GameManager::SetUpTutorial() {
    MinerRobotBackToTruck();
    // Called by hand so that it has run before LoadOpenSceneData, whatever order the components
    // start in.
    BluePrintAndUnlockManager::instance->OnStart();
    DataManager::instance->LoadOpenSceneData();
    BGMPlayerManager::instance->EnterFightMode();
}

void GameManager::SetUIPanelSizeMultiplier() {
    if (MainCanvas::instance) scaleMultiplier = MainCanvas::instance->node->LocalScale().x;
}

// Looked up afresh on each call, so it follows the chunk manager's current level. Callers that may
// run outside a level must test for null.
Ref<LevelMapDataSO> GameManager::currentLevelMapData() const {
    return TilesGridChunkManager::instance ? TilesGridChunkManager::instance->currentLevelMapDataSO : nullptr;
}

// Leaves thisGameSpeedState alone, which is how BackToGameSpeed can later restore the speed chosen
// before the pause.
void GameManager::GamePause() {
    Time::SetScale(0);
    if (ControllerSelectPanel::instance) ControllerSelectPanel::instance->EmptyInputValues();
    gamePausing = true;
}

void GameManager::GameUnPause() {
    BackToGameSpeed();
    gamePausing = false;
}

void GameManager::GameResume() {
    GameUnPause();
    ShowHud(true);
}

// The enumerator's position is the number of doublings: Normal is 0 and gives 1 << 0 = 1, Quad is
// 2 and gives 1 << 2 = 4. A value outside the enumerators leaves the time scale untouched.
void GameManager::BackToGameSpeed() {
    const int doublings = int(thisGameSpeedState);
    if (doublings >= 0 && thisGameSpeedState <= GameSpeedState::EightTimes) Time::SetScale(float(1 << doublings));
}

void GameManager::SetSpeed(GameSpeedState speed) {
    thisGameSpeedState = speed;
    BackToGameSpeed();
}

// Drops time to 0.15 of normal for a moment. It ends through GameUnPause, so it returns to the
// chosen speed and also clears gamePausing, even if a pause began in between.
void GameManager::TimeSlowDown() {
    Time::SetScale(0.15f);
    After(0.05f, &GameManager::GameUnPause);
}

// Ignored while the scene is being left, in the hub, without a heads-up display, and while the
// upgrade panel is open.
void GameManager::MenuButtonDown() {
    if (leaving || thisGameScene == GameScene::Space) return;
    if (!MainCanvas::instance || MainCanvas::instance->showUpgradePanel) return;
    // A pause is undone here only if the pause window itself is showing. Otherwise a choice panel
    // or the shop holds the pause, and resuming would set the game running beneath it.
    if (gamePausing) {
        if (gamePauseCanvas && gamePauseCanvas->node->Active()) gamePauseCanvas->ResumeButtonClick();
        return;
    }
    // Spawned on first use and then kept, so later openings just activate the same window.
    if (!gamePauseCanvas) {
        gamePauseCanvas = Spawn<GamePauseCanvas>(PlatformManager::IsMobile() ? "UIPrefabMobile/gamePauseCanvas_mobile"
                                                                             : "UIPrefab/GamePauseCanvas");
    }
    gamePauseCanvas->SetActive(true);
    GamePause();
    ShowHud(false);
}

// Each table is reset and then has SetData run on it before the next one is touched. None is
// tested for null, so call this only where all five managers exist.
void GameManager::ResetAllLevels() {
    const Ref<DataManagerBase> tables[] = {WeaponGroupADataManager::instance, WeaponGroupBDataManager::instance,
                                           WeaponGroupCDataManager::instance, LabDataManager::instance,
                                           DataManager::instance};
    for (Ref<DataManagerBase> table : tables) {
        table->ResetAllLevels();
        table->SetData();
    }
}

// Switches the whole canvas, whereas ShowBasePanels switches just one group inside it and leaves
// the canvas active. The choice panels are spawned through that canvas, so they go with
// ShowBasePanels.
void GameManager::ShowHud(bool shown) {
    if (MainCanvas::instance) MainCanvas::instance->SetActive(shown);
}

void GameManager::ShowBasePanels(bool shown) {
    if (const auto hud = MainCanvas::instance) shown ? hud->ShowBasePanelsRoot() : hud->HideBasePanelsRoot();
}

void GameManager::ShowEffectCanvas() { EffectCanvas::instance->SetActive(true); }

void GameManager::HideEffectCanvas() { EffectCanvas::instance->SetActive(false); }
