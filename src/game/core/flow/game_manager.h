#pragma once

#include "engine/scene/component.h"

class Cave;
class GamePauseCanvas;
class LevelMapDataSO;
class WanderingTrader;
enum class RelicChoosePanelEnum;

/// The switchboard of a scene: the state of the run, pause and speed, and every transition between them.
/// Others read its fields at the moment they act. Each scene has a new one, and begins unpaused at normal speed.
class GameManager : public Component {
public:
    enum class GameState { Idle, Mining, TankMoving, GameOver, BackToSpace, Landing, TeachingNoMonster };
    enum class GameScene { Menu, Open, Space, Planet };
    enum class GameSpeedState { Normal, Twice, Quad, EightTimes };

    static inline Ref<GameManager> instance;

    GameState thisGameState = GameState::Idle;
    /// Also `Open` in a scene that is none of the four; `InTutorial` tells them apart.
    GameScene thisGameScene = GameScene::Open;
    GameSpeedState thisGameSpeedState = GameSpeedState::Normal;
    bool gamePausing = false;
    bool relicChoosing = false;  ///< Holds the wave spawner.
    bool showingMap = false;
    float resolutionFixer = 1;  ///< The screen's width over 1920.
    Ref<GamePauseCanvas> gamePauseCanvas;
    std::string currentSceneName;
    Ref<Node> mobileCanvasRoot;
    Ref<WanderingTrader> currentWanderingTrader;
    bool minerInCave = false;
    bool minerInSpecialRoom = false;
    Ref<Cave> currentCave;
    int currentLevelIndex = 0;
    float scaleMultiplier = 1;  ///< The scale of the heads-up display.
    bool consoleActive = false;
    bool mobilePlatform = true;  ///< True everywhere; `PlatformManager` tells the platforms apart.

    void OnCreate() override;
    /// Sets the scene up. It runs again when the save slot changes.
    void OnStart() override;
    void OnFrame() override;

    bool InTutorial() const { return currentSceneName == "Open"; }
    /// The truck is destroyed or on its way home.
    bool RunIsOver() const { return thisGameState == GameState::GameOver || thisGameState == GameState::BackToSpace; }
    /// The level that is being played; empty outside a run.
    Ref<LevelMapDataSO> currentLevelMapData() const;

    // Pause and speed. Pauses do not nest: whatever ends one ends them all.
    void GamePause();
    void GameUnPause();
    /// Also shows the heads-up display.
    void GameResume();
    /// Applies `thisGameSpeedState`, paused or not.
    void BackToGameSpeed();
    void GameSpeedUp() { SetSpeed(GameSpeedState::Quad); }
    void GameSpeedDown() { SetSpeed(GameSpeedState::Normal); }
    void TimeSlowDown();
    /// Opens or closes the pause window. Does nothing while something else has paused the game.
    void MenuButtonDown();

    // The course of a run.
    void LandingCompleted();
    void MinerRobotGetOffTruck();
    void MinerRobotBackToTruck();
    void EnterTeachingNoMonsterState() { thisGameState = GameState::TeachingNoMonster; }
    void ExitTeachingNoMonsterState() { thisGameState = GameState::Mining; }
    void SwitchToMiningState() { thisGameState = GameState::Mining; }
    void BackToSpaceState() { thisGameState = GameState::BackToSpace; }
    void MinerBoxShowUp() { thisGameState = GameState::Mining; }
    void MinerBoxTakeBack() { thisGameState = GameState::TankMoving; }
    /// These two end the run and show its summary; only the first to come counts.
    void TruckDestroyed();
    void BackToSpaceButtonClick();

    // Leaving the scene. Once one of these has been called, the others are ignored.
    void GoToMenuScene();
    void GoToOpenScene();
    void GoToSpaceScene();
    void GoToPlanetScene();
    void GoToLandingScene();
    void GoToGameEndingScene();
    /// Settles the run, writes its record and returns to the hub.
    void BackToSpaceScene();
    /// These two load the scene again at once, without the mask.
    void GameRestartButtonClick();
    void ReloadScene();

    // Choices. A Begin opens its panel and pauses; the panel calls the End when it closes.
    void RelicChooseBegin(int level);
    /// Without a chest, as the altar offers it.
    void RelicChooseBegin(RelicChoosePanelEnum chooseType);
    void RewardRelicChooseBegin();
    void RelicChooseEnd() { EndChoice(); }
    void DeviceChooseBegin();
    void RewardMiningDeviceChooseBegin();
    void DeviceChooseEnd() { EndChoice(); }
    void TruckAbilityChooseBegin();
    void TruckAbilityChooseEnd() { EndChoice(); }
    void WeaponChooseBegin();
    void WeaponChooseBeginFast();
    void WeaponChooseEnd() { EndChoice(); }
    void TrinketChooseBegin();
    void TrinketChooseEnd() { EndChoice(); }
    void ScrollChooseBegin() { BeginChoice(); }
    void ScrollChooseOver() { EndChoice(); }
    void FondNewBluePrint() { BeginChoice(); }
    void FondNewBluePrintConfirm() { EndChoice(); }
    void FindTreasureMineralOfRelic(int level) { RelicChooseBegin(level); }
    void FindTreasureMineralOfDevice() { DeviceChooseBegin(); }
    /// Also grants the planet's artifact.
    void FindTreasureMineralOfTrinket();

    // Waves, and the trader who comes between them.
    void MonsterShow();
    void AllMonsterDead();
    void NewWaveBegin();
    void SkipToBossWave();
    void ShowWaveMapCanvas();
    void HideWaveMapCanvas();
    void SpawnWanderingTrader();
    void SpawnTraderShop();
    void ExitTraderShop();

    // Caves and time-crack rooms, entered and left behind a fade to black.
    void EnterCave(Vec3 pos);
    void ExitCave(Vec3 pos);
    void EnterSpecialRoom();
    void EnterSpecialRoomOver();
    void ExitSpecialRoom() { EnterSpecialRoom(); }
    void ExitSpecialRoomOver();

    /// Zeroes the run and permanent levels of every upgrade that the hub sells.
    void ResetAllLevels();
    void ShowEffectCanvas();
    void HideEffectCanvas();
    void ShowOrHideMapPanel();

private:
    void SetUpPlanet();
    void SetUpSpace();
    void SetUpTutorial();
    void SetUIPanelSizeMultiplier();
    void SetSpeed(GameSpeedState speed);
    void ConsoleController();
    void BeginLandingCompletedDialogue();
    /// False if the scene is being left already.
    bool BeginLeaving();
    void PrepareReload();
    void BeginChoice();
    /// BeginChoice for a panel of cards, unless the run is over: a choice that falls due as the truck is lost would
    /// open under the summary, unseen, and take the keys. False if it is not to be opened.
    [[nodiscard]] bool BeginPanelChoice();
    void EndChoice();
    void ShowWaveMapCanvasDelay();
    void EnterCaveDelay();
    void ExitCaveDelay();
    /// These do nothing in a scene without a heads-up display.
    static void ShowHud(bool shown);
    static void ShowBasePanels(bool shown);

    bool leaving = false;
};

using GameState = GameManager::GameState;
using GameScene = GameManager::GameScene;
using GameSpeedState = GameManager::GameSpeedState;
