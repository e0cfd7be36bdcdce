/*
 * Runs the hub's screens by switching panels on and off and cueing the camera and the child ship
 * to match. Almost all handlers go through Switch, which also submits the visible buttons to the
 * focus navigation. The departure runs from SetSailButton through LevelSelectButton to
 * TruckSelectPanelConfirmButtonClick, and each cancel handler goes back one step.
 */
#include "game/ui_hub/station/space_main_canvas.h"

#include "engine/base/settings.h"
#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/progression/unlocks/relic_unlock_manager.h"
#include "game/ui_hub/departure/space_child_ship.h"
#include "game/ui_hub/focus/controller_interactive_button.h"
#include "game/ui_hub/focus/controller_select_panel.h"
#include "game/ui_hub/station/space_main_cam.h"
#include "game/ui_round/hud/main_canvas.h"

COMPONENT(SpaceMainCanvas, PanelBase,
          FIELDS(basePanel, levelSelectPanel, truckSelectPanel, planetIndex, upgradePanel, damageFixPanel,
                 gameRoundDataPanel, moneyPanel, gameFilePanel, relicLibraryPanel, weaponsDataFixPanel, buttonsPanel,
                 truckSetSailPanel, roundLootPanel, showRoundLootPanel),
          OPERATIONS(SetSailButton, LevelSelectCancelButton, LevelSelectButton, TruckSelectPanelConfirmButtonClick,
                     TruckSelectPanelCancelButtonClick),
          OPERATIONS(UpgradeButton, UpgradePanelBackButtonClick, ShowDamageFixPanel, HideDamageFixPanel,
                     FilesManagerButton, HideGameFilePanel, ShowRoundDataPanel, HideRoundDataPanel,
                     ShowRelicLibraryPanel, HideRelicLibraryPanel, ShowWeaponLibraryPanel, HideWeaponLibraryPanel,
                     BackToMenuScene));
COMPONENT(TruckSetSailPanel, Component, OPERATIONS(TruckSetSailButtonClick));

void SpaceMainCanvas::OnCreate() {
    instance = this;
    levelSelectPanel->SetActive(false);
}

void SpaceMainCanvas::OnStart() {
    showRoundLootPanel = RelicUnlockManager::instance->HasAtLeastOneLoot();
    // Without loot, the handler that closes the loot panel serves as the normal opening: it shows
    // the base, its buttons and the money.
    showRoundLootPanel ? ShowRoundLootPanel() : ShowRoundLootPanelOver();
}

bool SpaceMainCanvas::StationInView() const {
    const auto hud = MainCanvas::instance;
    // The HUD or its loadout panel may be absent, which counts as closed. A missing
    // `buttonsPanel`, however, counts as the station being out of view.
    const bool loadoutOpen = hud && hud->bluePrintPanel && hud->bluePrintPanel->Active();
    return buttonsPanel && buttonsPanel->Active() && !loadoutOpen;
}

void SpaceMainCanvas::SetSailButton() {
    Switch({levelSelectPanel}, {basePanel, moneyPanel, buttonsPanel});
    SpaceMainCam::instance->FocusToLevelSelect();
    SpaceChildShip::instance->ShipShow();
}

void SpaceMainCanvas::LevelSelectCancelButton() {
    ReturnFrom(levelSelectPanel);
    SpaceMainCam::instance->BackToIdle();
}

void SpaceMainCanvas::LevelSelectButton(int levelIndex) {
    planetIndex = levelIndex;
    // The choice is stored and saved before a truck is picked. Cancelling the truck page does not
    // take it back.
    Service<Settings>().SetInt("LevelIndex", levelIndex);
    DataPersistenceManager::SaveSlot();
    ShowTruckSelectPanel();
}

void SpaceMainCanvas::ShowTruckSelectPanel() {
    ControllerSelectPanel::instance->ClearButtons();
    Switch({truckSelectPanel, moneyPanel}, {basePanel, levelSelectPanel, buttonsPanel});
}

void SpaceMainCanvas::TruckSelectPanelConfirmButtonClick() {
    ControllerSelectPanel::instance->ClearButtons();
    // The first list is empty because the departure plays without a new panel. `moneyPanel` is not
    // named, so it keeps its state.
    Switch({}, {basePanel, levelSelectPanel, buttonsPanel, truckSelectPanel});
    SpaceChildShip::instance->ShipSetSail();
    SpaceMainCam::instance->FocusToChildShip();
}

void SpaceMainCanvas::TruckSelectPanelCancelButtonClick() {
    Switch({levelSelectPanel}, {truckSelectPanel, moneyPanel});
    // Has to follow Switch: this search does not ask for inactive nodes, and the panel is only
    // active again after it.
    for (auto marker : levelSelectPanel->GetAllInChildren<ControllerInteractiveButton>()) marker->SetEnabled(true);
}

void SpaceMainCanvas::UpgradeButton() {
    SpaceMainCam::instance->FocusToLabBase();
    // `basePanel` is the parent of `upgradePanel`, so it must be active too; only the two siblings
    // are hidden.
    Switch({basePanel, upgradePanel}, {truckSetSailPanel, buttonsPanel});
}

void SpaceMainCanvas::UpgradePanelBackButtonClick() {
    Switch({truckSetSailPanel, buttonsPanel}, {upgradePanel});
    SpaceMainCam::instance->BackToIdle();
}

void SpaceMainCanvas::BackToMenuScene() { GameManager::instance->GoToMenuScene(); }

void SpaceMainCanvas::Switch(Panels shown, Panels hidden) {
    // Hiding goes first, so a panel named in both lists ends up shown. Panels in neither list are
    // left as they are, and the buttons are submitted last, once the final state is reached.
    for (auto panel : hidden) panel->SetActive(false);
    for (auto panel : shown) panel->SetActive(true);
    SubmitButtons();
}
