// The modal panels that open over the heads-up display.

#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/core/platform/platform_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/unlocks/relic_unlock_manager.h"
#include "game/ui_round/choice/devices_choose_panel.h"
#include "game/ui_round/choice/weapon_choose_panel.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/relics/relic_choose_panel.h"
#include "game/ui_round/summary/game_over_panel.h"

namespace {

/// Spawns the template that suits the platform.
template <class Panel = Node>
Ref<Panel> SpawnPanel(std::string_view desktop, std::string_view mobile, Ref<Node> parent) {
    // Both templates must carry the component Panel, since the same type is asked of either.
    // Callers that need nothing from the panel leave it at Node.
    return Spawn<Panel>(PlatformManager::IsMobile() ? mobile : desktop, parent);
}

}  // namespace

void MainCanvas::SpawnRelicChoosePanel(int level) {
    const auto panel = SpawnPanel<RelicChoosePanel>("UIPrefab/relicChoosePanel",
                                                    "UIPrefabMobile/relicChoosePanel_mobile", relicPanelsRoot);
    // Only levels 1 and 2 choose a type here; with another level the panel keeps the one its
    // template was saved with.
    if (level == 1) panel->thisRelicChoosePanelEnum = RelicChoosePanelEnum::OneOfFour;
    if (level == 2) panel->thisRelicChoosePanelEnum = RelicChoosePanelEnum::TwoOfFive;
}

// The caller passes the bare template name and the folder is put in front, so "relicChoosePanel"
// becomes "UIPrefab/relicChoosePanel". The platform is not consulted, so the name alone decides
// the layout.
void MainCanvas::SpawnRelicChoosePanel(RelicChoosePanelEnum targetType, const std::string& templateName) {
    Spawn<RelicChoosePanel>("UIPrefab/" + templateName, relicPanelsRoot)->thisRelicChoosePanelEnum = targetType;
}

void MainCanvas::SpawnRewardRelicChoosePanel() {
    const auto panel = Spawn<RelicChoosePanel>("UIPrefab/relicChoosePanel", relicPanelsRoot);
    // The type and the list of names are set before FastOpen, so that they are in place when the
    // panel opens.
    panel->thisRelicChoosePanelEnum = RelicChoosePanelEnum::Customized;
    panel->customRelicNameList = RelicUnlockManager::instance->thisRoundRelicList;
    panel->FastOpen();
    panel->isRewardRelic = true;
}

void MainCanvas::SpawnTrinketChoosePanel() { Spawn("UIPrefab/trinketChoosePanel", choicePanelsRoot); }

void MainCanvas::SpawnSupplyBoxOpenedOptionsPanel() {
    // The panel hangs from the canvas itself and not from basePanelsRoot, so hiding the base
    // panels next does not hide it too. Whatever closes it has to call ShowBasePanelsRoot.
    SpawnPanel("UIPrefab/SupplyBoxOpenedOptionsPanel", "UIPrefabMobile/supplyBoxOpenedOptionsPanel_mobile", node);
    HideBasePanelsRoot();
}

void MainCanvas::SpawnWeaponChoosePanel() {
    SpawnPanel("UIPrefab/weaponChoosePanel", "UIPrefabMobile/weaponChoosePanel_mobile", choicePanelsRoot);
}

void MainCanvas::SpawnWeaponChoosePanelFast() {
    SpawnWeaponChoosePanel();
    // The spawn above hands back no reference, so the panel is reached through its static
    // instance, which spawning must already have set.
    WeaponChoosePanel::instance->FastOpen();
}

void MainCanvas::SpawnDeviceChoosePanel() {
    SpawnPanel("UIPrefab/devicesChoosePanel", "UIPrefabMobile/devicesChoosePanel_mobile", devicePanelsRoot);
}

void MainCanvas::SpawnRewardMiningDevicePanel() {
    const auto panel = Spawn<DevicesChoosePanel>("UIPrefab/devicesChoosePanel", devicePanelsRoot);
    // As with the reward relics, the type and the names go in before the panel opens.
    panel->thisDevicesChoosePanelType = DevicesChoosePanel::DevicesChoosePanelType::custom;
    panel->customDevicesNameList = RelicUnlockManager::instance->thisRoundMiningDeviceList;
    panel->OpenFast();
    panel->isRewardMiningDevice = true;
}

void MainCanvas::SpawnTruckAbilityChoosePanel() { Spawn("UIPrefab/truckAbilityChoosePanel", choicePanelsRoot); }

void MainCanvas::SpawnGameOverPanel() {
    // Runs before the branch, so it happens in the tutorial too, and there before the money is
    // reset.
    RelicManager::instance->FundsTransferWork();
    if (GameManager::instance->InTutorial()) {
        MoneyManager::instance->ResetData();
        DataManager::instance->ResetAllLevels();
        // Called after both resets, so it works on the reset state.
        DataManager::instance->SetData();
        // After only schedules the call, so the widgets are hidden below before either panel
        // appears. The tutorial waits 2, a normal run 0.5.
        After(2, &MainCanvas::SpawnGameOverPanelInOpenSceneDelay);
    } else {
        After(0.5f, &MainCanvas::SpawnGameOverPanelDelay);
    }
    HideBasePanelsRoot();
}

void MainCanvas::SpawnGameOverPanelDelay() {
    // Keeps the reference for others to find. The tutorial's panel below is not recorded here.
    currentGameOverPanel =
        SpawnPanel<GameOverPanel>("UIPrefab/GameOverPanel", "UIPrefabMobile/gameOverPanel_mobile", node);
}

void MainCanvas::SpawnGameOverPanelInOpenSceneDelay() {
    SpawnPanel("UIPrefab/openSceneGameOverPanel", "UIPrefabMobile/openSceneGameOverPanel", node);
}
