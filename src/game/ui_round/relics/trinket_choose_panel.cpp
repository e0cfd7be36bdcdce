/*
 * Deals up to three different trinkets as cards and gives the player the one picked.
 * SpawnTrinketContainers draws the names, matches them to their data and fills a card from each. A
 * picked card hands its trinket to the manager first, then asks the panel above it to close and
 * report the end of the choice.
 */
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
          FIELDS(trinketNameList, trinketDataSOs, chooseTrinketDataSOList, containerPrefab, containerList,
                 treasureBoxImage, sortVertical));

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
    DrawNames();
    chooseTrinketDataSOList.clear();
    // Going through the names on the outside keeps the cards in the order of drawing, not in that
    // of the assets.
    for (const std::string& name : trinketNameList) {
        for (auto trinket : trinketDataSOs) {
            if (trinket->trinketName == name) chooseTrinketDataSOList.push_back(trinket);
        }
    }
    Deal(containerList, containerPrefab, chooseTrinketDataSOList,
         [](TrinketChooseContainer& card, Ref<TrinketDataSO> trinket) {
             // ShowTrinkData reads the card's own data, so this is set first.
             card.currentTrinketDataSO = trinket;
             card.ShowTrinkData();
         });
    SortContainers();
    Reveal();
}

/// Three different names, drawn at random; fewer only if a hundred draws do not find them.
void TrinketChoosePanel::DrawNames() {
    trinketDataSOs = LoadAll<TrinketDataSO>("TrinketDatas");
    if (trinketDataSOs.empty()) return;
    // Names already in the list count towards the three. The limit on draws ends the loop when
    // there are too few trinkets: with only two names it makes all 100 draws and offers two.
    for (int draw = 0; draw < draws && std::ssize(trinketNameList) < offered; ++draw) {
        const std::string& name = Random::Pick(trinketDataSOs)->trinketName;
        if (std::ranges::find(trinketNameList, name) == trinketNameList.end()) trinketNameList.push_back(name);
    }
}

void TrinketChoosePanel::ChooseOver() {
    // The end is reported only if Close accepts the call.
    if (Close(0.15f, 0.15f)) GameManager::instance->TrinketChooseEnd();
}
