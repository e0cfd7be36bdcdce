/*
 * Lays out a wave's reward, offers it on a swaying button and pays it on the click. SetReward
 * reads `goldCount` and `thisAwardType`, so both must be set before it. ShowAward then opens the
 * offer and CollectButtonClick closes it.
 */
#include "game/ui_round/wave_map/wave_container.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/progression/money/money_manager.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"

COMPONENT(WaveContainer, Component,
          FIELDS(waveIndex, waveIndexText, collectButton, awardCollected, moneyAwardRoot, sperialAwardRoot, goldCount,
                 goldCountText, awardShowing, awardShowingTimer, thisAwardType),
          OPERATIONS(CollectButtonClick));

void WaveContainer::OnFrame() {
    if (!awardShowing) return;
    awardShowingTimer += 0.05f;
    collectButton->node->SetLocalScale(1 + 0.1f * std::cos(awardShowingTimer));
}

void WaveContainer::SetReward() {
    const bool weapon = thisAwardType == AwardType::Weapon;
    goldCountText->text = fmt::format("×{}", goldCount);
    sperialAwardRoot->SetActive(weapon);
    // The weapon's part has just been switched on or off, so the layout is settled before the
    // button takes its place from it.
    RectTransform::Settle(*node);
    collectButton->node->SetLocalPosition((weapon ? sperialAwardRoot : moneyAwardRoot)->LocalPosition() +
                                          Axis::down * 50.f);
    collectButton->SetActive(false);
}

void WaveContainer::ShowAward() {
    awardCollected = false;
    awardShowing = true;
    collectButton->SetActive(true);
    LabelButton(Color::yellow, "领取");
}

void WaveContainer::CollectButtonClick() {
    // A second click finds the flag already set and leaves before anything is paid; ShowAward
    // clears it.
    if (std::exchange(awardCollected, true)) return;
    awardShowing = false;
    LabelButton(Color::grey, "已领取");
    if (thisAwardType == AwardType::Weapon) DialogueCanvas::instance->MonsterDeadWeaponDeliveryBegin();
    // Gold is paid for both types: a weapon wave gives it on top of the weapon.
    MoneyManager::instance->AddGold(goldCount);
}

void WaveContainer::LabelButton(Color color, const char* words) {
    collectButton->Get<Image>()->color = color;
    collectButton->GetInChildren<Text>()->text = words;
}
