/*
 * Runs the choice of relics, from the deal to the last pick. The panel's kind selects an Offer,
 * which fixes the title, the number of cards, the picks and the spacing. SpawnContainers draws the
 * relics, deals them to cards and fits the line to its room; a refresh goes through it again. A
 * picked card reports to the panel that holds it with ChoosenRelic and then adds its relic. When
 * the picks are used up, the panel closes, lets the game go on and may start a further choice.
 */
#include "game/ui_round/relics/relic_choose_panel.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/relics/relic_resources_manager.h"
#include "game/progression/unlocks/relic_unlock_manager.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"
#include "game/ui_round/effects/effect_canvas.h"

COMPONENT(RelicChooseContainer, ChoiceCard,
          FIELDS(currentRelicDataSO, containerImagge, relicIconImage, relicNameText, relicDescriptionText,
                 probabilityOfOrruranceText, flowLight, mouseOn));
COMPONENT(RelicChoosePanel, ChoicePanel,
          FIELDS(thisRelicChoosePanelEnum, containerPrefab, containerList, relicNormalColor, relicGoldenColor,
                 relicRainbowColor, refreshTime, refreshButtonText, refreshButtonImage, sortVertical, containerDistance,
                 treasureImage, customRelicNameList, isRewardRelic, canChooseTime, titleText),
          OPERATIONS(FastOpen, RefreshContainers, CloseButtonClick));

namespace {

struct Offer {
    const char* title;
    int drawn, picks;
    std::optional<float> distance;  ///< Otherwise the template's.
    bool refreshable;
};

// The kind is used as an index, so the table must keep the order of RelicChoosePanelEnum, with an
// entry for each value.
const Offer& OfferOf(RelicChoosePanelEnum kind) {
    static constexpr Offer offers[] = {
        {"1/3", 3, 1, {}, true},   // Three
        {"1/1", 3, 1, {}, false},  // One
        {"1/?", 0, 1, {}, false},  // Customized
        {"1/4", 4, 1, 450, true},  // OneOfFour
        {"2/5", 5, 2, 400, true},  // TwoOfFive
    };
    return offers[static_cast<int>(kind)];
}

}  // namespace

void RelicChooseContainer::OnEnable() {
    ChoiceCard::OnEnable();
    // Normal relics give -1 and get no light. A card enabled before it has been given a relic is
    // treated the same.
    const int colorIndex = currentRelicDataSO ? currentRelicDataSO->ByRarity(-1, 0, 1) : -1;
    if (colorIndex >= 0) SpawnImageFlowLight(colorIndex);
}

void RelicChooseContainer::ShowRelicData() {
    const RelicDataSO& relic = *currentRelicDataSO;
    // Its own panel: the newest one, which `instance` names, may be another that has closed.
    const RelicChoosePanel& panel = *GetInParents<RelicChoosePanel>();
    Log("show relic data");
    relicIconImage->sprite = relic.relicIcon;
    relicNameText->text = relic.Title();
    relicDescriptionText->text = relic.Description();
    containerImagge->color = relic.ByRarity(panel.relicNormalColor, panel.relicGoldenColor, panel.relicRainbowColor);
    probabilityOfOrruranceText->text =
        LocalisationSystem::GetUILocalisedValue(relic.ByRarity<const char*>("normal", "advanced", "legend"));
}

void RelicChooseContainer::SpawnImageFlowLight(int colorIndex) {
    if (!flowLight) return;
    flowLight->SetActive(true);
    Animator& animator = *flowLight->Get<Animator>();
    animator.Set("colorIndex", colorIndex);
    animator.Trigger("showColor");
}

void RelicChooseContainer::AnimationOver() {
    ChoiceCard::AnimationOver();
    // The pointer may have come to rest on the card during the animation. The weapons are shown
    // again now, because their place is worked out from where the card stands at the time of the
    // call.
    if (mouseOn) ShowSuitForWeapons();
}

void RelicChooseContainer::OnPointerEnter(const PointerEvent&) {
    ShowSuitForWeapons();
    mouseOn = true;
}

void RelicChooseContainer::OnPointerExit(const PointerEvent&) {
    HideSuitForWeapons();
    mouseOn = false;
}

bool RelicChooseContainer::ServesOneWeaponType() const {
    return currentRelicDataSO->targetWeaponType != WeaponType::Empty;
}

void RelicChooseContainer::ShowSuitForWeapons() {
    if (!ServesOneWeaponType()) return;
    // The middle of the card's lower edge, in the table's own units. Multiplying by the table's
    // scale allows for a line that FitCards has shrunk: 300 below the middle becomes 240 at a
    // scale of 0.8.
    const Vec3 foot = node->LocalPosition() - Axis::up * (Get<RectTransform>()->Size().y / 2);
    EffectCanvas::instance->ShowRelicForWeaponDetailPanel(foot * node->Parent()->LocalScale(),
                                                          currentRelicDataSO->targetWeaponType);
}

void RelicChooseContainer::HideSuitForWeapons() {
    // A card without a weapon type never showed the detail panel, so it leaves it alone.
    if (ServesOneWeaponType()) EffectCanvas::instance->HideRelicForWeaponDetailPanel();
}

void RelicChooseContainer::Pick() {
    // The panel is told first. If this was the last pick, the roll for a further choice is made
    // before the relic is added, so the new relic has no say in it.
    GetInParents<RelicChoosePanel>()->ChoosenRelic();
    RelicManager::instance->AddRelic(currentRelicDataSO->relicName);
    AudioManager::instance->PlayClip("Audio/Pickup/relic");
    TweenScale(node, 3, 0.5f).RealTime();
    HideSuitForWeapons();
}

void RelicChoosePanel::OnCreate() {
    instance = this;
    titleText->text.clear();
}

void RelicChoosePanel::OnEnable() {
    containerPrefab->SetActive(false);
    refreshButtonImage->SetActive(false);
    // Sets the refreshes left, which the button's text shows, so it comes before that text is
    // written.
    LoadData();
    ShowRefreshButtonText();
    SubmitButtons();
}

void RelicChoosePanel::OnStart() {
    // This kind deals its card by itself; the others wait for SpawnContainers or FastOpen. It
    // can't happen in OnCreate, because the opener sets the kind only after the panel is spawned.
    if (thisRelicChoosePanelEnum == RelicChoosePanelEnum::One) SpawnContainers();
}

void RelicChoosePanel::ShowRefreshButtonText() {
    ShowRefreshCount(*refreshButtonImage, *refreshButtonText, LocalisationSystem::GetUILocalisedValue("refresh"),
                     refreshTime);
}

// Customized takes its relics by name and so never uses the number in its Offer. The kind One
// draws three and keeps a random one of them. If nothing could be drawn, the empty list is
// returned as it is, since there is nothing to pick from.
std::vector<Ref<RelicDataSO>> RelicChoosePanel::DrawOffer() const {
    RelicResourcesManager& resources = *RelicResourcesManager::instance;
    if (thisRelicChoosePanelEnum == RelicChoosePanelEnum::Customized)
        return resources.GetRelicDataSOListByNames(customRelicNameList);
    resources.GetChooseRelics(OfferOf(thisRelicChoosePanelEnum).drawn);
    const auto& drawn = resources.chooseRelicDataSOsList;
    if (thisRelicChoosePanelEnum == RelicChoosePanelEnum::One && !drawn.empty()) return {Random::Pick(drawn)};
    return drawn;
}

void RelicChoosePanel::SpawnContainers() {
    const Offer& offer = OfferOf(thisRelicChoosePanelEnum);
    // The picks are set at the first deal only. Otherwise a refresh after the first of two picks
    // would give both back.
    if (!std::exchange(dealt, true)) canChooseTime = offer.picks;
    titleText->text = offer.title;
    // An Offer without a distance keeps the one the panel already has.
    containerDistance = offer.distance.value_or(containerDistance);
    refreshButtonImage->SetActive(offer.refreshable);
    PutAwayChest(treasureImage, 1);
    // The cards are about to change, so weapons shown for a hovered one would no longer belong to
    // it.
    EffectCanvas::instance->HideRelicForWeaponDetailPanel();

    Deal(containerList, containerPrefab, DrawOffer(), [](RelicChooseContainer& card, Ref<RelicDataSO> relic) {
        card.currentRelicDataSO = relic;
        card.ShowRelicData();
    });
    LineUp(containerDistance, sortVertical);
    // Reads the number of cards from `containerList`, so it has to follow the deal.
    FitCards();
    Reveal();
}

/// Shrinks a line of cards that is longer than the room for it.
void RelicChoosePanel::FitCards() {
    if (OnTurnedCanvas(*node)) return;  // Lined up in two columns to fit.
    const int axis = sortVertical ? 1 : 0;
    Node& table = *containerPrefab->node->Parent();
    const float cardLength = containerPrefab->Get<RectTransform>()->Size()[axis];
    // Five cards of length 400 at a distance of 400 make a line of 400 + 4 * 400 = 2000. In a room
    // of 1600 the table is scaled to 0.8. An empty list counts as one card, and a shorter line is
    // never enlarged, as the scale stops at 1.
    const float lineLength = cardLength + containerDistance * std::max<int>(0, std::ssize(containerList) - 1);
    table.SetLocalScale(std::min(1.f, table.Get<RectTransform>()->Size()[axis] / lineLength));
}

void RelicChoosePanel::FastOpen() {
    if (treasureImage) treasureImage->SetActive(false);
    SpawnContainers();
}

void RelicChoosePanel::RefreshContainers() {
    // A closing panel must not deal again, and a refresh that isn't left must not bring the count
    // below zero.
    if (refreshTime <= 0 || Closing()) return;
    --refreshTime;
    SpawnContainers();
    ShowRefreshButtonText();
    // The new deal needs its buttons handed to the focus navigation again.
    SubmitButtons();
}

void RelicChoosePanel::ChoosenRelic() {
    // While picks are left, the first test ends the call and Close isn't reached. With two picks,
    // the first leaves 1 and returns, and the second leaves 0 and closes. If Close refuses,
    // nothing below runs, so the ending isn't carried out again.
    if (--canChooseTime > 0 || !Close(0.5f, 0.5f)) return;
    EffectCanvas::instance->HideRelicForWeaponDetailPanel();
    GameManager::instance->RelicChooseEnd();
    const RelicManager& relics = *RelicManager::instance;
    // This choice has been ended above before another begins. The chance is rolled only if the
    // count is above zero.
    if (relics.anotherBottleCount > 0 && Random::Chance(relics.anotherBottlePercentValue)) {
        GameManager::instance->RelicChooseBegin(0);
    }
    if (isRewardRelic) FinishReward();
}

void RelicChoosePanel::FinishReward() {
    RelicUnlockManager& unlocks = *RelicUnlockManager::instance;
    if (!unlocks.thisRoundMiningDeviceList.empty()) DialogueCanvas::instance->RewardMiningDeviceChooseDialogue();
    // Emptied even when no device is waiting, so the relics of this reward don't stay listed for
    // another one.
    unlocks.thisRoundRelicList.clear();
}
