/*
 * Registers four small components, of which one loads a fixed upgrade page and another writes to a
 * label, while two are empty.
 */
#include "game/core/settings/minor_managers.h"

#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/core/data/upgrade_panel_data_so.h"

COMPONENT(ConsoleManager, Component, OPERATIONS(SetUpgradeDetailSceneIndex));
COMPONENT(DebugTestManager, Component, FIELDS(text));
COMPONENT(EffectManager, Component);
COMPONENT(SkipAnimationManager, Component);

void ConsoleManager::SetUpgradeDetailSceneIndex() {
    // The result is not kept; the call matters only for the load itself.
    Load<UpgradePanelDataSO>("UpgradeDataPanelSO/weapons/gunUpgradeDataPanel");
}

void DebugTestManager::OnStart() {
    text = Get<Text>();
    text->text = "test";
}
