/*
 * Lets a tab open its page by handing itself to the upgrade panel, which recolours the tabs and
 * rebuilds the rows; the panel in turn calls back here to name and colour the tab.
 */
#include "game/ui_hub/upgrades/upgrade_page_mark.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/upgrade_panel_data_so.h"
#include "game/core/presentation/holders.h"
#include "game/ui_hub/focus/controller_interactive_button.h"
#include "game/ui_hub/station/space_main_canvas.h"
#include "game/ui_hub/upgrades/upgrade_panel.h"

COMPONENT(UpgradePageMark, Component, FIELDS(currentUpgradePanelDataSO), OPERATIONS(ButtonClickDown));

void UpgradePageMark::ButtonClickDown() {
    ControllerInteractiveButton::PlayPressSound();
    ShowThisUpgradePanelDataSO();
}

// The panel switches first, so the page is already open when the hub's damageFix page brings up
// its own panel. Pointer presses come straight here, while ButtonClickDown adds the press sound.
void UpgradePageMark::ShowThisUpgradePanelDataSO() {
    UpgradePanel::instance->SwitchUpgradePageMark(this);
    if (UpgradePanel::instance->upgradeInSpace && currentUpgradePanelDataSO->pageName == "damageFix") {
        SpaceMainCanvas::instance->ShowDamageFixPanel();
    }
}

void UpgradePageMark::SetChooseColor(bool chosen) {
    const ColorManager& colors = *ColorManager::instance;
    Get<Image>()->color = chosen ? colors.markChoosenColor : colors.markNotChoosenColor;
    GetInChildren<Text>()->color = Color::Hex(chosen ? 0x171329 : 0xf4f1ff);
}

void UpgradePageMark::SetName(const UpgradePanelDataSO& page) {
    node->name = page.pageName;
    node->Find("label")->Get<Text>()->text = page.ShownName();
    node->Find("icon")->Get<Image>()->sprite = page.icon;
}
