/*
 * Announces a found blueprint with a card cloned from a template and holds the game until the
 * player confirms it. FondNewBluePrint finds the data by name, adds it to the round's loot, fills
 * the card and tells GameManager; the card's confirm button reports back, destroys the card and
 * empties the focus ring.
 */
#include "game/ui_round/effects/fond_new_stuff_effect_panel.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/blue_print_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/progression/unlocks/relic_unlock_manager.h"
#include "game/ui_hub/focus/controller_select_panel.h"

COMPONENT(FondNewStuffEffectContainer, Component,
          FIELDS(currentBluePrintDataSO, newStuffIconImage, newStuffNameText, newStuffTypeText,
                 newStuffDescriptiobText),
          OPERATIONS(ConfirmButtonClick));
COMPONENT(FondNewStuffEffectPanel, PanelBase, FIELDS(containerPrefab, bluePrintDataSOs), OPERATIONS(FondNewBluePrint));

namespace {
constexpr float iconSide = 400;
}

void FondNewStuffEffectContainer::ShowData() {
    if (!currentBluePrintDataSO) return;
    BluePrintDataSO& found = *currentBluePrintDataSO;
    found.LoadData();
    newStuffIconImage->sprite = found.bluePrintIcon;
    if (const auto icon = found.bluePrintIcon) {
        // Scales the longer side to 400 and keeps the proportions: a sprite of 200 by 100 becomes
        // 400 by 200.
        newStuffIconImage->Rect().SetSize(icon->size / std::max(icon->size.x, icon->size.y) * iconSide);
    }
    newStuffNameText->text = LocalisationSystem::Pick(found.bluePrintName, found.bluePrintNameCH);
    newStuffDescriptiobText->text = LocalisationSystem::Pick(found.bluePrintDescription, found.bluePrintDescriptionCH);
    newStuffTypeText->text = LocalisationSystem::GetUILocalisedValue(found.bluePrintType);
}

void FondNewStuffEffectContainer::ConfirmButtonClick() {
    GameManager::instance->FondNewBluePrintConfirm();
    node->Destroy();
    ControllerSelectPanel::instance->ClearButtons();
}

void FondNewStuffEffectPanel::FondNewBluePrint(const std::string& name) {
    Log("fond {}", name);
    bluePrintDataSOs = LoadAll<BluePrintDataSO>("BluePrintDataSO");
    // Searches from the end, so the last of several assets with one name wins. The name compared
    // is bluePrintName, whatever the language shown.
    const auto found = std::find_if(bluePrintDataSOs.rbegin(), bluePrintDataSOs.rend(),
                                    [&](auto candidate) { return candidate->bluePrintName == name; });
    // Leaves before anything changes: no loot is recorded and the game is not paused.
    if (found == bluePrintDataSOs.rend()) return;

    // The clone goes beside the template, under the same parent.
    const auto card = Clone(containerPrefab, containerPrefab->node->Parent());
    card->SetActive(true);
    card->currentBluePrintDataSO = *found;
    // The loot counts from this moment and does not wait for the confirmation.
    RelicUnlockManager::instance->roundLootBluePrintDataSOList.push_back(*found);
    card->ShowData();
    AudioManager::instance->PlayClip("Audio/Pickup/blueprint");
    GameManager::instance->FondNewBluePrint();
    // The ring drops its earlier buttons before this panel submits its own; the other order would
    // clear the new ones too.
    ControllerSelectPanel::instance->ClearButtons();
    SubmitButtons();
}
