/*
 * Offers abilities for the truck, lets the player swap the offer a limited number of times, and
 * grants the one chosen. The panel asks the ability manager for an offer and deals it onto cards,
 * and each card looks up its present level to decide what to show. A press travels from the card
 * to the panel above it, which closes itself before it grants anything.
 */
#include "game/ui_round/relics/truck_ability_choose_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/truck_ability_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/truck/abilities/truck_ability_data_manager.h"

COMPONENT(TruckAbilityChooseContainer, ContainerBase,
          FIELDS(currentTruckAbilityDataSO, currentAbilityLevel, titleText, descriptionText, specialValueText,
                 currentLevelText, iconImage),
          OPERATIONS(ButtonClickDown));
COMPONENT(TruckAbilityChoosePanel, ChoicePanel,
          FIELDS(containerList, containerPrefab, refreshLastTime, refreshButtonImage, refreshButtonText,
                 distanceBetweenContainers, sortVertical),
          OPERATIONS(RefreshButton));

namespace {

std::string ValueNamed(const std::string& name) {
    return FormatNumber(TruckAbilityDataManager::instance->GetValueByString(name));
}

// Puts each value on a line of its own, today's figure before that of the next level. A header of
// "speed: " with the values 2 and 3 gives "speed: 2---->3".
std::string NextLevelLines(const TruckAbilityDataSO& ability) {
    std::string lines;
    for (const ValueDisplay& value : ability.valueDisplays) {
        lines +=
            fmt::format("{}{}---->{}\n", LocalisationSystem::Pick(value.valueHeaderStringEN, value.valueHeaderString),
                        ValueNamed(value.valueCurrentValueName), ValueNamed(value.valueNextValueName));
    }
    return lines;
}

}  // namespace

void TruckAbilityChooseContainer::PointDown() {
    GetInParents<TruckAbilityChoosePanel>()->ChooseTruckAbilittyContainer(*this);
}

void TruckAbilityChooseContainer::SetTruckAbilityDataSO(Ref<TruckAbilityDataSO> ability) {
    currentTruckAbilityDataSO = ability;
    ShowContainer();
}

void TruckAbilityChooseContainer::ShowContainer() {
    const TruckAbilityDataSO& ability = *currentTruckAbilityDataSO;
    iconImage->sprite = ability.abilityIcon;
    titleText->text = LocalisationSystem::Pick(ability.abilityName, ability.abilityNameCH);
    descriptionText->text = LocalisationSystem::Pick(ability.abilityDescription, ability.abilityDescriptionCH);
    // The level is looked up by `abilityName` in either language, so the title picked above must
    // not be used as the key.
    currentAbilityLevel = TruckAbilityDataManager::instance->GetLevelByString(ability.abilityName);
    // Level 0 means that the truck does not have the ability yet. There is nothing to compare
    // then, and both texts stay blank.
    const bool held = currentAbilityLevel != 0;
    specialValueText->text = held ? NextLevelLines(ability) : "";
    // The card names the level that choosing it leads to: an ability held at level 2 reads "lv:
    // 3".
    currentLevelText->text = held ? fmt::format("lv: {}", currentAbilityLevel + 1) : "";
}

void TruckAbilityChoosePanel::OnStart() {
    // The count is loaded first because the button text shows it.
    LoadData();
    ShowRefreshButtonText();
    SpawnContainers();
}

void TruckAbilityChoosePanel::ShowRefreshButtonText() {
    ShowRefreshCount(*refreshButtonImage, *refreshButtonText, LocalisationSystem::GetUILocalisedValue("refresh") + " ",
                     refreshLastTime);
}

void TruckAbilityChoosePanel::SpawnContainers() {
    const auto offer = TruckAbilityDataManager::instance->GetTargetTruckAbilityDataSOs(offered);
    Deal(containerList, containerPrefab, offer, [](TruckAbilityChooseContainer& card, Ref<TruckAbilityDataSO> ability) {
        card.SetTruckAbilityDataSO(ability);
    });
    SortContainers();
    Reveal(0);
}

void TruckAbilityChoosePanel::RefreshButton() {
    // With no refreshes left, or once a choice is closing the panel, the offer stays as it is.
    if (refreshLastTime <= 0 || Closing()) return;
    --refreshLastTime;
    SpawnContainers();
    ShowRefreshButtonText();
}

void TruckAbilityChoosePanel::ChooseTruckAbilittyContainer(TruckAbilityChooseContainer& container) {
    // Closing comes first, so a press that Close turns down grants no ability and does not end the
    // choice again.
    if (!Close(0.25f, 0.25f)) return;
    TruckAbilityDataManager::instance->GetTruckAbility(container.currentTruckAbilityDataSO);
    AudioManager::instance->PlayClip("Audio/truckUpgradeAudio");
    GameManager::instance->TruckAbilityChooseEnd();
}
