/*
 * Makes the cards that announce unlocks, stacks them, and keeps the run's summary hidden
 * meanwhile. A spawn clones the template; the clone joins the panel's list, hides the summary and
 * starts its timer, and then receives the data for its texts and icon. The timer, the submit
 * button and a press all end in ShowContainerOver, which undoes this and lets the experience bar
 * move on. The bar asks ShowsCard right after granting a reward, so a card has to be in the list
 * before the spawn returns.
 */
#include "game/ui_round/summary/unlock_new_stuff_panel.h"

#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/device_data_so.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/localisation/localisation_system.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/summary/game_over_panel.h"
#include "game/ui_round/summary/player_data_file_experience_panel.h"

COMPONENT(UnlockNewStuffContainer, Component,
          FIELDS(unlockNewStuffPanel, currentRelicDataSO, currentDeviceDataSO, relicTitleText, relicDescriptionText,
                 relicIconImage),
          OPERATIONS(ShowContainerOver, ShowRelicData, ShowDeviceData));
COMPONENT(UnlockNewStuffPanel, Component, FIELDS(containerList, containerPrefab));

namespace {

constexpr float cardSeconds = 7;

void ShowSummary(bool shown) {
    // There may be no summary, and then there is nothing to hide or bring back.
    if (const auto summary = MainCanvas::instance->currentGameOverPanel) summary->SetActive(shown);
}

}  // namespace

void UnlockNewStuffContainer::OnCreate() {
    // Found among the parents, so a card works only when it is cloned somewhere beneath the panel.
    unlockNewStuffPanel = GetInParents<UnlockNewStuffPanel>();
    node->SetLocalScale(0);
    TweenScale(node, 1, 0.25f).RealTime();
    ShakeRotation(node, 0.25f, 50, 50, 10).RealTime();
}

void UnlockNewStuffContainer::OnFrame() {
    if (Input::Down(InputButton::Submit)) ShowContainerOver();
}

void UnlockNewStuffContainer::ShowContainer() {
    unlockNewStuffPanel->AddContainer(this);
    ShowSummary(false);
    After(cardSeconds, &UnlockNewStuffContainer::ShowContainerOver);
}

void UnlockNewStuffContainer::ShowContainerOver() {
    // The node outlives its end by a second, in which the timer or another press may still arrive.
    // Only the first call may leave the list and resume the bar.
    if (std::exchange(over, true)) return;
    unlockNewStuffPanel->RemoveContainer(this);
    TweenScale(node, 0, 0.25f).RealTime();
    // Longer than the shrinking above, which therefore finishes before the node goes.
    node->DestroyAfter(1);
    ShowSummary(true);
    PlayerDataFileExperiencePanel::instance->SettleBack();
}

void UnlockNewStuffContainer::ShowRelicData() {
    const auto pick = LocalisationSystem::Pick;
    // A card with neither kind of data keeps the texts and icon it was cloned with.
    if (const auto device = currentDeviceDataSO) {
        relicIconImage->sprite = device->deviceIcon;
        relicTitleText->text =
            pick("unlock new device " + Capitalized(device->deviceName), "解锁新设备： " + device->deviceNameCH);
        relicDescriptionText->text = pick(device->deviceDescription, device->deviceDescriptionCH);
    } else if (const auto relic = currentRelicDataSO) {
        relicIconImage->sprite = relic->relicIcon;
        relicTitleText->text =
            pick("unlock new relic: " + Capitalized(relic->relicName), "解锁新补给：" + relic->relicNameCH);
        relicDescriptionText->text = pick(relic->relicDescription, relic->relicDescriptionCH);
    }
}

void UnlockNewStuffContainer::ShowDeviceData() {
    if (!currentDeviceDataSO) return;
    relicIconImage->sprite = currentDeviceDataSO->deviceIcon;
    relicTitleText->text = ": " + currentDeviceDataSO->deviceNameCH;
    relicDescriptionText->text = ": " + currentDeviceDataSO->deviceDescriptionCH;
}

void UnlockNewStuffContainer::SetRelicDataSO(Ref<RelicDataSO> relic) {
    currentRelicDataSO = relic;
    ShowRelicData();
}

void UnlockNewStuffContainer::SetDeviceDataSO(Ref<DeviceDataSO> device) {
    currentDeviceDataSO = device;
    // The same method serves both setters, since it looks for a device before it looks for a
    // relic.
    ShowRelicData();
}

void UnlockNewStuffPanel::SpawnContainer(Ref<RelicDataSO> relicDataSO) {
    // SkipToTarget relies on this test to grant its levels without cards.
    if (node->ActiveSelf()) NewCard()->SetRelicDataSO(relicDataSO);
}

void UnlockNewStuffPanel::SpawnContainer(Ref<DeviceDataSO> deviceDataSO) {
    if (node->ActiveSelf()) NewCard()->SetDeviceDataSO(deviceDataSO);
}

Ref<UnlockNewStuffContainer> UnlockNewStuffPanel::NewCard() {
    const auto card = Clone(containerPrefab, containerPrefab->node->Parent());
    // Switched on before ShowContainer, which uses the panel reference that OnCreate looks up.
    card->SetActive(true);
    card->ShowContainer();
    return card;
}

void UnlockNewStuffPanel::AddContainer(Ref<UnlockNewStuffContainer> card) {
    // Put in front, because SortContainers gives index 0 the template's own place and moves older
    // cards up.
    containerList.insert(containerList.begin(), card);
    SortContainers();
}

void UnlockNewStuffPanel::RemoveContainer(Ref<UnlockNewStuffContainer> card) {
    std::erase(containerList, card);
    SortContainers();
}

void UnlockNewStuffPanel::SortContainers() {
    const Node& model = *containerPrefab->node;
    // A fifth of a card's height is left as a gap: for a height of 100 the cards sit 0, 120 and
    // 240 above the template.
    const float step = 1.2f * AreaOf(model).Size().y;
    for (int i = 0; auto card : containerList) {
        TweenLocalMove(card, model.LocalPosition() + Vec3(0, step * i++, 0), 0.45f).RealTime();
    }
}
