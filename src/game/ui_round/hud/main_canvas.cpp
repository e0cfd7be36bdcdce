/*
 * Shows and hides the parts of the display through Show, so scenes with different parts can share
 * the same methods. The private setters take a flag, so that opening and closing run the same code
 * and stay mirror images. The map button depends on the survey, the level and showUpgradePanel, so
 * UpdateShowMapButton has to run again after one of them changes. SetUpgradePanel and SetMapPanel
 * only switch what is seen or paused; the panels fill themselves.
 */
#include "game/ui_round/hud/main_canvas.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/flow/game_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/ui_hub/focus/controller_select_panel.h"
#include "game/ui_hub/upgrades/upgrade_panel.h"
#include "game/ui_round/hud/mobile_canvas.h"
#include "game/ui_round/hud/monster_wave_time_panel.h"
#include "game/ui_round/hud/small_panels.h"
#include "game/ui_round/hud/tiles_map_panel.h"
#include "game/ui_round/hud/weapons_damage_statistics_panel.h"
#include "game/world/level/level_map_data_so.h"

COMPONENT(MainCanvas, Component,
          FIELDS(basePanelsRoot, relicPanelsRoot, devicePanelsRoot, choicePanelsRoot, upgradePanel, upgradeButtonPanel,
                 bluePrintPanel, truckReturnPanel, tilesMapPanel, showBluePrintPanelButton, showExclamationMark,
                 exclamationMarkImage, showOptionsPanel, optionsPanel, showUpgradePanel, monsterWaveTimePanel,
                 robotBagPanel, weaponsDamageStatisticsPanel, showMapButton, mobileControllerCanvas,
                 playerExperiencePanel),
          OPERATIONS(HideBasePanelsRoot, ShowBasePanelsRoot, ShowUpgradeButtonPanel, ShowOrHideOptionsPanel,
                     UpdateShowMapButton, UpgradePanelNewStuff, ShowBluePrintPanelButtonClick,
                     BluePrintPanelCloseButtonClick, BackToSpaceButtonClick, ShowUpgradePanel, CloseUpgradePanel,
                     ShowMapPanel, HideMapPanel, SpawnSupplyBoxOpenedOptionsPanel));

namespace {

// A template, because the parts are held as nodes and as several kinds of component. An empty
// reference is passed over.
template <class Part>
void Show(Ref<Part> part, bool shown) {
    if (part) part->SetActive(shown);
}

// False as well when there is no current level, which hides the robot's bag and the map button.
bool LevelHasMining() {
    const auto level = GameManager::instance->currentLevelMapData();
    return level && !level->noMining;
}

}  // namespace

void MainCanvas::OnStart() {
    // Brings the widgets in line with the flags, whatever visibility the scene was saved with.
    SetExclamationMark(false);
    UpdateOptionsPanel();
    Show(robotBagPanel, LevelHasMining());
    UpdateShowMapButton();
}

void MainCanvas::SetBasePanels(bool shown) {
    Show(basePanelsRoot, shown);
    Show(mobileControllerCanvas, shown);
}

void MainCanvas::ShowUpgradeButtonPanel() { Show(upgradeButtonPanel, true); }

void MainCanvas::ShowTruckReturnPanel() { Show(truckReturnPanel, true); }

void MainCanvas::UpdateOptionsPanel() { Show(optionsPanel, showOptionsPanel); }

void MainCanvas::ShowOrHideOptionsPanel() {
    showOptionsPanel = !showOptionsPanel;
    UpdateOptionsPanel();
}

void MainCanvas::UpdateShowMapButton() {
    const bool surveyed = BluePrintAndUnlockManager::instance->stuffTopographicSurveyBluePrintGot != 0;
    Show(showMapButton, surveyed && LevelHasMining() && !showUpgradePanel);
}

void MainCanvas::SetExclamationMark(bool shown) {
    showExclamationMark = shown;
    Show(exclamationMarkImage, shown);
}

// The panel and the button that opens it take turns: one is shown exactly when the other is not.
void MainCanvas::SetBluePrintPanel(bool shown) {
    Show(bluePrintPanel, shown);
    Show(showBluePrintPanelButton, !shown);
}

void MainCanvas::BackToSpaceButtonClick() { GameManager::instance->BackToSpaceButtonClick(); }

void MainCanvas::ShowUpgradePanel() {
    SetUpgradePanel(true);
    UpgradePanel::instance->InitPages();
    GameManager::instance->GamePause();
    SetExclamationMark(false);
}

void MainCanvas::CloseUpgradePanel() {
    ControllerSelectPanel::instance->ClearButtons();
    SetUpgradePanel(false);
    GameManager::instance->GameUnPause();
}

void MainCanvas::SetUpgradePanel(bool open) {
    // Set before UpdateShowMapButton runs below, which reads it to hide the map button under the
    // open panel.
    showUpgradePanel = open;
    upgradePanel->SetActive(open);
    Show(upgradeButtonPanel, !open);
    Show(monsterWaveTimePanel, !open);
    Show(weaponsDamageStatisticsPanel, !open);
    // Closing must not bring up the bag in a level without mining, so the level is asked again
    // here.
    Show(robotBagPanel, !open && LevelHasMining());
    Show(mobileControllerCanvas, !open);
    UpdateShowMapButton();
}

void MainCanvas::SetMapPanel(bool shown) {
    // Without a map panel nothing may happen: pausing and hiding the widgets would leave the
    // player with no map to close.
    if (!tilesMapPanel) return;
    GameManager& game = *GameManager::instance;
    game.showingMap = shown;
    tilesMapPanel->SetActive(shown);
    SetBasePanels(!shown);
    shown ? game.GamePause() : game.GameUnPause();
}
