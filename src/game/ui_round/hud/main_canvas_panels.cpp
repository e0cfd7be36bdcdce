// The modal panels that open over the heads-up display.

#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/core/platform/platform_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/ui_round/choice/weapon_choose_panel.h"
#include "game/ui_round/hud/main_canvas.h"

namespace {

/// Spawns the template that suits the platform.
template <class Panel = Node>
Ref<Panel> SpawnPanel(std::string_view desktop, std::string_view mobile, Ref<Node> parent) {
    return Spawn<Panel>(PlatformManager::IsMobile() ? mobile : desktop, parent);
}

}  // namespace

void MainCanvas::SpawnRelicChoosePanel([[maybe_unused]] int level) {
    // TODO(finds): the relic choice, under relicPanelsRoot; and an overload by kind and template name for the altar.
}

void MainCanvas::SpawnRewardRelicChoosePanel() {
    // TODO(finds): the choice among this round's relics, under relicPanelsRoot.
}

void MainCanvas::SpawnTrinketChoosePanel() {
    // TODO(finds): the trinket choice.
}

void MainCanvas::SpawnSupplyBoxOpenedOptionsPanel() {
    // TODO(finds): the supply box's options.
    HideBasePanelsRoot();
}

void MainCanvas::SpawnWeaponChoosePanel() {
    SpawnPanel("UIPrefab/weaponChoosePanel", "UIPrefabMobile/weaponChoosePanel_mobile", node);
}

void MainCanvas::SpawnWeaponChoosePanelFast() {
    SpawnWeaponChoosePanel();
    WeaponChoosePanel::instance->FastOpen();
}

void MainCanvas::SpawnDeviceChoosePanel() {
    // TODO(gear): the device choice, under devicePanelsRoot.
}

void MainCanvas::SpawnRewardMiningDevicePanel() {
    // TODO(gear): the choice among this round's devices, under devicePanelsRoot.
}

void MainCanvas::SpawnTruckAbilityChoosePanel() {
    // TODO(gear): the truck ability choice.
}

void MainCanvas::SpawnGameOverPanel() {
    RelicManager::instance->FundsTransferWork();
    if (GameManager::instance->InTutorial()) {
        MoneyManager::instance->ResetData();
        DataManager::instance->ResetAllLevels();
        DataManager::instance->SetData();
        After(2, &MainCanvas::SpawnGameOverPanelInOpenSceneDelay);
    } else {
        After(0.5f, &MainCanvas::SpawnGameOverPanelDelay);
    }
    HideBasePanelsRoot();
}

void MainCanvas::SpawnGameOverPanelDelay() {
    // TODO(loop): currentGameOverPanel is the run's summary, spawned under this node.
}

void MainCanvas::SpawnGameOverPanelInOpenSceneDelay() {
    // TODO(tutorial): the tutorial's defeat panel, spawned under this node.
}
