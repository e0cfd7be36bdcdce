// The panels that stop the game while they are open.

#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"
#include "game/core/settings/debug_manager.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/hud/mobile_canvas.h"
#include "game/ui_round/wave_map/wave_map_canvas.h"

// Makes no check of the run's state. Panels of cards go through BeginPanelChoice instead, while
// scrolls, blueprints and the wave map come here directly.
void GameManager::BeginChoice() {
    ShowBasePanels(false);
    GamePause();
}

// On false nothing has been hidden or paused, so the caller must not spawn its panel: no EndChoice
// is due.
bool GameManager::BeginPanelChoice() {
    if (RunIsOver()) return false;
    BeginChoice();
    return true;
}

// Must follow each BeginChoice, or the game stays frozen with its base panels hidden.
void GameManager::EndChoice() {
    ShowBasePanels(true);
    GameUnPause();
}

void GameManager::RelicChooseBegin(int level) {
    if (BeginPanelChoice()) MainCanvas::instance->SpawnRelicChoosePanel(level);
}

void GameManager::RelicChooseBegin(RelicChoosePanelEnum chooseType) {
    if (BeginPanelChoice()) MainCanvas::instance->SpawnRelicChoosePanel(chooseType, "RelicOneChoosePanel");
}

void GameManager::RewardRelicChooseBegin() {
    if (BeginPanelChoice()) MainCanvas::instance->SpawnRewardRelicChoosePanel();
}

void GameManager::DeviceChooseBegin() {
    if (BeginPanelChoice()) MainCanvas::instance->SpawnDeviceChoosePanel();
}

void GameManager::RewardMiningDeviceChooseBegin() {
    if (BeginPanelChoice()) MainCanvas::instance->SpawnRewardMiningDevicePanel();
}

void GameManager::TruckAbilityChooseBegin() {
    if (BeginPanelChoice()) MainCanvas::instance->SpawnTruckAbilityChoosePanel();
}

void GameManager::WeaponChooseBegin() {
    // The debug switch has to be tested first, because BeginPanelChoice already pauses. The other
    // way round, noWeapons would leave the game paused with no panel to end it.
    if (!DebugManager::instance->noWeapons && BeginPanelChoice()) MainCanvas::instance->SpawnWeaponChoosePanel();
}

void GameManager::WeaponChooseBeginFast() {
    if (!DebugManager::instance->noWeapons && BeginPanelChoice()) MainCanvas::instance->SpawnWeaponChoosePanelFast();
}

void GameManager::TrinketChooseBegin() {
    if (BeginPanelChoice()) MainCanvas::instance->SpawnTrinketChoosePanel();
}

// The artifact is granted even when BeginPanelChoice refuses the panel because the run is over.
void GameManager::FindTreasureMineralOfTrinket() {
    constexpr const char* artifacts[] = {"firstPlanetTrink", "secondPlanetTrink", "thirdPlanetTrink",
                                         "fourthPlanetTrink", "fifthPlanetTrink"};
    TrinketChooseBegin();
    // Level index 2 gives "thirdPlanetTrink"; an index outside the list, such as -1 or 5, falls
    // back to the first name.
    const bool listed = currentLevelIndex >= 0 && currentLevelIndex < std::ssize(artifacts);
    BluePrintAndUnlockManager::instance->FondBluePrint(artifacts[listed ? currentLevelIndex : 0]);
}

void GameManager::ShowWaveMapCanvas() { After(0.25f, &GameManager::ShowWaveMapCanvasDelay); }

void GameManager::ShowWaveMapCanvasDelay() {
    const auto map = WaveMapCanvas::instance;
    if (!map) return;
    // The debug switch skips the display and the pause, but the map's progress below is still
    // brought up to date.
    if (!DebugManager::instance->skipWaveMapCanvas) {
        BeginChoice();
        ShowHud(false);
        map->SetActive(true);
        map->WaveEndShow();
    }
    // The map is told one less than the wave index: with waveIndex at 3 it is sent to 2.
    map->ReachWave(MonsterManager::instance->waveIndex - 1);
}

// Undoes both steps of the opening, since the whole display and its base panels were hidden
// separately.
void GameManager::HideWaveMapCanvas() {
    ShowHud(true);
    EndChoice();
    if (WaveMapCanvas::instance) WaveMapCanvas::instance->SetActive(false);
}

// Hides the whole display rather than its base panels, so it is ended by ExitTraderShop and
// GameResume and not by EndChoice.
void GameManager::SpawnTraderShop() {
    GamePause();
    ShowHud(false);
    if (MobileCanvas::instance) MobileCanvas::instance->SetActive(false);
    Spawn("UIPrefabMobile/wanderingTraderShopCanvas", mobileCanvasRoot);
}

void GameManager::ExitTraderShop() {
    if (MobileCanvas::instance) MobileCanvas::instance->SetActive(true);
    GameResume();
}

void GameManager::ShowOrHideMapPanel() {
    // Reads showingMap without changing it, so calls alternate only if the flag follows the panel.
    if (const auto hud = MainCanvas::instance) showingMap ? hud->HideMapPanel() : hud->ShowMapPanel();
}
