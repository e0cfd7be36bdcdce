#include "game/ui_round/relics/trinket_choose_panel.h"

#include "engine/anim/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/trinket_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/run_holders.h"
#include "game/core/localisation/localisation_system.h"

COMPONENT(TrinketChooseContainer, ChoiceCard,
          FIELDS(currentTrinketDataSO, trinketNameText, trinketIconImage, trinketDescriptionText));
COMPONENT(TrinketChoosePanel, ChoicePanel,
          FIELDS(chooseTrinketDataSOList, containerPrefab, containerList, treasureBoxImage, sortVertical));

void TrinketChooseContainer::OnPointerEnter(const PointerEvent&) { TweenScale(node, 1.1f, 0.1f).RealTime(); }

void TrinketChooseContainer::OnPointerExit(const PointerEvent&) { TweenScale(node, 1, 0.1f).RealTime(); }

void TrinketChooseContainer::ShowTrinkData() {
    const TrinketDataSO& trinket = *currentTrinketDataSO;
    trinketNameText->text = LocalisationSystem::Pick(trinket.trinketNameEN, trinket.trinketNameCH);
    trinketDescriptionText->text = LocalisationSystem::Pick(trinket.trinketDescription, trinket.trinketDescriptionCH);
    trinketIconImage->sprite = trinket.trinketIcon;
}

void TrinketChooseContainer::Pick() {
    TrinketDataManager::instance->GetTrinket(currentTrinketDataSO->trinketName);
    AudioManager::instance->PlayClip("Audio/Pickup/relic");
    GetInParents<TrinketChoosePanel>()->ChooseOver();
}

void TrinketChoosePanel::SpawnTrinketContainers() {
    PutAwayChest(treasureBoxImage, 0.5f);
    auto& offer = chooseTrinketDataSOList = LoadAll<TrinketDataSO>("TrinketDatas");
    Random::Shuffle(offer);
    if (std::ssize(offer) > offered) offer.resize(offered);
    Deal(containerList, containerPrefab, offer, [](TrinketChooseContainer& card, Ref<TrinketDataSO> trinket) {
        card.currentTrinketDataSO = trinket;
        card.ShowTrinkData();
    });
    SortContainers();
    Reveal();
}

void TrinketChoosePanel::ChooseOver() {
    if (Close(0.15f, 0.15f)) GameManager::instance->TrinketChooseEnd();
}
