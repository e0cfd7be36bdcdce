/*
 * Shows the relics as a grid of cards and keeps their reminder marks in step with
 * RelicUnlockManager. SpawnContainers refreshes the locked states, clones a card per relic and
 * starts a new row where the relic type changes; it runs on opening and again when the canvas
 * turns. Showing a card's description also removes its reminder, both on the card and in the
 * manager. The hub button only shows or hides its own mark.
 */
#include "game/ui_hub/library/relic_library_panel.h"

#include "engine/assets/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/presentation/holders.h"
#include "game/progression/unlocks/relic_unlock_manager.h"
#include "game/ui_round/effects/effect_canvas.h"

COMPONENT(RelicInLibraryContainer, Component, FIELDS(currentRelicDataSO, relicIconImage, remind, remindMarkImage),
          OPERATIONS(CheckRemindMark, ShowDescription));
COMPONENT(RelicLibraryPanel, Component, FIELDS(containerPrefab, containerList, containerGap, containerRowCount),
          OPERATIONS(SpawnContainers));
COMPONENT(RelicLibraryButton, Component, FIELDS(exclamationMark), OPERATIONS(ButtonClickDown));

void RelicInLibraryContainer::SetRelicDataSO(Ref<RelicDataSO> relic) {
    currentRelicDataSO = relic;
    ShowRelic();
}

void RelicInLibraryContainer::ShowRelic() {
    const RelicDataSO& relic = *currentRelicDataSO;
    relicIconImage->sprite = relic.relicIcon;
    relicIconImage->color = relic.locked ? Color::black : Color::white;
    // The shared instance may not be set yet when the cards are built, so it is looked up in the
    // scene and kept for the next card.
    if (!ColorManager::instance) ColorManager::instance = FindInScene<ColorManager>();
    const ColorManager& colors = *ColorManager::instance;
    Get<Image>()->color = relic.ByRarity(colors.relicNormalColor, colors.relicGoldenColor, colors.relicRainbowColor);
    const auto& reminded = RelicUnlockManager::instance->relicRemindList;
    // Only ever switches the reminder on; ShowDescription is where it goes off.
    if (std::ranges::find(reminded, relic.relicName) != reminded.end()) remind = true;
    CheckRemindMark();
}

void RelicInLibraryContainer::CheckRemindMark() { remindMarkImage->SetActive(remind); }

void RelicInLibraryContainer::ShowDescription() {
    const RelicDataSO& relic = *currentRelicDataSO;
    // A locked relic hides its name and description but still tells how to unlock it.
    const std::string title = relic.locked ? "????" : relic.Title();
    const std::string body = (relic.locked ? "????????" : relic.Description()) + "\n" +
                             LocalisationSystem::GetUILocalisedValue(relic.unlockCondition);
    // Low cards, below -200, lift the description by 300 instead of 20, to keep it clear of the
    // lower edge. A card at (0, -250) puts it at (50, 50) in the parent's space.
    const Vec3 offset(50, node->LocalPosition().y < -200 ? 300 : 20, 0);
    EffectCanvas::instance->ShowDescriptionPanelFor(*node, node->Parent()->ToWorld(node->LocalPosition() + offset),
                                                    title, body);
    // Without a reminder there is nothing to remove, so later looks leave the manager alone.
    if (!remind) return;
    RelicUnlockManager::instance->RelicRemindRemove(relic.relicName);
    remind = false;
    CheckRemindMark();
}

void RelicInLibraryContainer::OnPointerExit(const PointerEvent&) { EffectCanvas::instance->HideDescriptionPanel(); }

void RelicLibraryPanel::OnDisable() {
    // The effect canvas may already be gone when the library is disabled.
    if (EffectCanvas::instance) EffectCanvas::instance->HideDescriptionPanel();
}

void RelicLibraryPanel::OnLateFrame() {
    // SpawnContainers updates `sideways`, so a turn rebuilds the cards once, not every frame.
    if (!CanvasTurnedFrom(*node, sideways)) return;
    SpawnContainers();
}

void RelicLibraryPanel::SpawnContainers() {
    sideways = OnTurnedCanvas(*node);
    const int rowCount = sideways ? sidewaysRowCount : containerRowCount;
    // Serves as both column and row distance: a card 100 wide gives 130. It replaces whatever
    // value the field held.
    containerGap = containerPrefab->Get<RectTransform>()->Size().x * 1.3f;
    for (auto card : std::exchange(containerList, {})) card->node->DestroyNow();
    // A relic unlocked since the slot was loaded shows as unlocked.
    RelicUnlockManager::instance->SetAllRelicState();
    containerPrefab->SetActive(true);
    // Taken from the template, which stays put. Sideways, 13 columns with a gap of 130 start at x
    // = -780.
    Vec3 origin = containerPrefab->node->LocalPosition();
    // The first card stands where the rows, centred, begin.
    if (sideways) origin.x = -containerGap * float(rowCount - 1) / 2;
    int column = 0, row = 0;
    Ref<RelicDataSO> previous;
    for (auto relic : LoadAll<RelicDataSO>("RelicDatas")) {
        if (relic->ban) continue;  // No relic: the card of a level that has nothing left to unlock.
        const auto card = containerList.emplace_back(Clone(containerPrefab, containerPrefab->node->Parent()));
        card->node->name = relic->relicName;
        card->SetRelicDataSO(relic);
        // A full row wraps only when another card of the same type follows, so a type that fills
        // its row exactly leaves no empty row behind. Types are compared with the card before, so
        // grouping depends on the order in which the relics are loaded.
        if (previous && relic->thisRelicDataSOType == previous->thisRelicDataSOType) {
            if (++column == rowCount) column = 0, ++row;
        } else if (previous) {
            column = 0;
            ++row;
        }
        card->node->SetLocalPosition(origin + Vec3(containerGap * float(column), -containerGap * float(row), 0));
        previous = relic;
    }
    containerPrefab->SetActive(false);
}

void RelicLibraryButton::OnStart() {
    // The mark reflects the list as it is when the hub button starts; it is not watched
    // afterwards.
    exclamationMark->SetActive(!RelicUnlockManager::instance->thisRoundRelicList.empty());
}

void RelicLibraryButton::OnPointerDown(const PointerEvent&) { ButtonClickDown(); }

void RelicLibraryButton::ButtonClickDown() {
    if (exclamationMark->node->Active()) exclamationMark->SetActive(false);
}
