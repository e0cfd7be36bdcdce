// The panels that stop the game while they are open.

#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"
#include "game/core/settings/debug_manager.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/hud/mobile_canvas.h"
#include "game/ui_round/wave_map/wave_map_canvas.h"

void GameManager::BeginChoice() {
    ShowBasePanels(false);
    GamePause();
}

void GameManager::EndChoice() {
    ShowBasePanels(true);
    GameUnPause();
}

void GameManager::RelicChooseBegin(int level) {
    BeginChoice();
    MainCanvas::instance->SpawnRelicChoosePanel(level);
}

void GameManager::RelicChooseBegin(RelicChoosePanelEnum chooseType) {
    BeginChoice();
    MainCanvas::instance->SpawnRelicChoosePanel(chooseType, "RelicOneChoosePanel");
}

void GameManager::RewardRelicChooseBegin() {
    BeginChoice();
    MainCanvas::instance->SpawnRewardRelicChoosePanel();
}

void GameManager::DeviceChooseBegin() {
    BeginChoice();
    MainCanvas::instance->SpawnDeviceChoosePanel();
}

void GameManager::RewardMiningDeviceChooseBegin() {
    BeginChoice();
    MainCanvas::instance->SpawnRewardMiningDevicePanel();
}

void GameManager::TruckAbilityChooseBegin() {
    BeginChoice();
    MainCanvas::instance->SpawnTruckAbilityChoosePanel();
}

void GameManager::WeaponChooseBegin() {
    if (DebugManager::instance->noWeapons) return;
    BeginChoice();
    MainCanvas::instance->SpawnWeaponChoosePanel();
}

void GameManager::WeaponChooseBeginFast() {
    if (DebugManager::instance->noWeapons) return;
    BeginChoice();
    MainCanvas::instance->SpawnWeaponChoosePanelFast();
}

void GameManager::TrinketChooseBegin() {
    BeginChoice();
    MainCanvas::instance->SpawnTrinketChoosePanel();
}

void GameManager::FindTreasureMineralOfTrinket() {
    constexpr const char* artifacts[] = {"firstPlanetTrink", "secondPlanetTrink", "thirdPlanetTrink",
                                         "fourthPlanetTrink", "fifthPlanetTrink"};
    TrinketChooseBegin();
    const bool listed = currentLevelIndex >= 0 && currentLevelIndex < std::ssize(artifacts);
    BluePrintAndUnlockManager::instance->FondBluePrint(artifacts[listed ? currentLevelIndex : 0]);
}

void GameManager::ShowWaveMapCanvas() { After(0.25f, &GameManager::ShowWaveMapCanvasDelay); }

void GameManager::ShowWaveMapCanvasDelay() {
    const auto map = WaveMapCanvas::instance;
    if (!map) return;
    if (!DebugManager::instance->skipWaveMapCanvas) {
        BeginChoice();
        ShowHud(false);
        map->SetActive(true);
        map->WaveEndShow();
    }
    map->ReachWave(MonsterManager::instance->waveIndex - 1);
}

void GameManager::HideWaveMapCanvas() {
    ShowHud(true);
    EndChoice();
    if (WaveMapCanvas::instance) WaveMapCanvas::instance->SetActive(false);
}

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
    if (const auto hud = MainCanvas::instance) showingMap ? hud->HideMapPanel() : hud->ShowMapPanel();
}
