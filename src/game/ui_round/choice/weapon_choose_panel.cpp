/*
 * Deals weapons as cards and equips the one that is picked. GetWeaponsManager supplies the names
 * of the offer, and each card looks up its own detail asset by name and fills itself from it. A
 * refresh uses up one of a limited count and deals again. A pick and the close button both end in
 * ChooseOver, which closes the panel, reports to GameManager and, after the first choice of a run,
 * may lead on to a reward conversation.
 */
#include "game/ui_round/choice/weapon_choose_panel.h"

#include "engine/anim/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/weapon_detail_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/progression/unlocks/relic_unlock_manager.h"
#include "game/truck/weapons/get_weapons_manager.h"
#include "game/truck/weapons/weapons_manager.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"
#include "game/ui_round/tutorial/tips_data_manager.h"

COMPONENT(WeaponChooseContainer, ChoiceCard,
          FIELDS(weaponName, currentWeaponDetailDataSO, weaponNameText, weaponDescriptionText, weaponLevelText,
                 weaponTypeText, damageToBossPercentText, weaponIconImage));
COMPONENT(WeaponChoosePanel, ChoicePanel,
          FIELDS(containersList, containerPrefab, normalColor, advancedColor, legendColor, refreshLastTime,
                 refreshButtonImage, refreshButtonText, titleText, sortVertical, distanceBetweenContainers,
                 treasureBoxImage, isFirstWeaponChoose),
          OPERATIONS(RefreshButtonClick, ChooseWeapon, CloseButtonClick));

namespace {

// Places in the line, kept even when fewer weapons are offered.
constexpr int offerSize = 3;

}  // namespace

void WeaponChooseContainer::OnPointerEnter(const PointerEvent&) { TweenScale(node, 1.1f, 0.1f).RealTime(); }

void WeaponChooseContainer::OnPointerExit(const PointerEvent&) { TweenScale(node, 1, 0.1f).RealTime(); }

void WeaponChooseContainer::LoadWeaponDetailData() {
    for (const auto& detail : LoadAll<WeaponDetailDataSO>("WeaponDetailData")) {
        // The search does not stop at a match, so the last asset with this name wins.
        if (detail->weaponName == weaponName) currentWeaponDetailDataSO = detail;
    }
    if (currentWeaponDetailDataSO) ShowDetail();
}

void WeaponChooseContainer::ShowDetail() {
    using Words = LocalisationSystem;
    const WeaponDetailDataSO& weapon = *currentWeaponDetailDataSO;
    weaponNameText->text = Words::Pick(weapon.weaponName, weapon.weaponNameCH);
    weaponDescriptionText->text = Words::Pick(weapon.weaponDescription, weapon.weaponDescriptionCH);
    // The stored value is a fraction: 0.5 is multiplied to 50 before the percent sign is added.
    damageToBossPercentText->text =
        Words::Pick("damage to boss:", "对boss造成伤害：") + FormatNumber(weapon.damageToBossPercent * 100) + "%";
    weaponIconImage->sprite = weapon.weaponIcon;
    // The image first takes the size of its sprite, so the scale below works on that size; a
    // multiplier of 0.8 gives a scale of 1.
    weaponIconImage->SetNativeSize();
    weaponIconImage->node->SetLocalScale(1.25f * weapon.uiImageSizeMultiplier);

    // The colours belong to the panel, so its instance must exist before a card can be filled.
    const WeaponChoosePanel& panel = *WeaponChoosePanel::instance;
    const size_t level = size_t(weapon.thisWeaponLevel);
    // The level's numeric value is the index, so the colours must stand in the order of the enum,
    // and a fourth level would need a fourth colour here.
    Get<Image>()->color = std::array{panel.normalColor, panel.advancedColor, panel.legendColor}[level];
    weaponLevelText->text = Words::GetUILocalisedValue(WeaponLevelKey(weapon.thisWeaponLevel));
    weaponTypeText->text = Words::GetUILocalisedValue(WeaponTypeKey(weapon.thisWeaponType));
}

void WeaponChooseContainer::Pick() { GetInParents<WeaponChoosePanel>()->ChooseWeapon(weaponName); }

void WeaponChoosePanel::OnStart() {
    TweenScale(node, 1, 0.25f).RealTime();
    refreshLastTime = RefreshCount();
    ShowRefreshButtonText();
    titleText->text = LocalisationSystem::Pick("choose your weapon in upgrade in this game round",
                                               "选择你的武器，并且在本局游戏中进行升级");
    // Cards that are being revealed hand the buttons over themselves.
    if (containersList.empty()) SubmitButtons();
}

void WeaponChoosePanel::ShowRefreshButtonText() {
    ShowRefreshCount(*refreshButtonImage, *refreshButtonText, LocalisationSystem::GetUILocalisedValue("refresh") + " ",
                     refreshLastTime);
}

void WeaponChoosePanel::SpawnContainers() {
    PutAwayChest(treasureBoxImage, 0.5f);
    GetWeaponsManager& offers = *GetWeaponsManager::instance;
    // The draw comes before the list is read below, so that a refresh deals what was just drawn.
    offers.SpawnWeaponChooses();
    Deal(containersList, containerPrefab, offers.targetWeaponList, [](WeaponChooseContainer& card, const auto& key) {
        card.weaponName = key;
        card.LoadWeaponDetailData();
    });
    // With three fixed places, two cards in a row at a distance of 500 stand at -500 and 0, and
    // the right place stays empty. Counting the cards instead would put them at -250 and 250.
    LineUp(distanceBetweenContainers, sortVertical, offerSize);
    Reveal();
}

void WeaponChoosePanel::FastOpen() {
    SpawnContainers();
    treasureBoxImage->SetActive(false);
    // Makes ChooseOver go on to the reward conversation.
    isFirstWeaponChoose = true;
}

void WeaponChoosePanel::RefreshButtonClick() {
    // ShowRefreshCount merely greys the button at zero, so the press has to be refused here.
    if (refreshLastTime <= 0) return;
    --refreshLastTime;
    SpawnContainers();
    ShowRefreshButtonText();
}

void WeaponChoosePanel::ChooseWeapon(const std::string& weaponName) {
    // This test has to come before EquipWeapon: Close, inside ChooseOver, would turn a second pick
    // away only after another weapon had been equipped.
    if (Closing()) return;
    BluePrintAndUnlockManager::instance->EquipWeapon(weaponName);
    WeaponsManager::instance->GetWeapons();
    GetWeaponsManager::instance->WeaponLevelIndexPlusOne();
    ChooseOver();
}

// Also reached without a pick, through the close button, and the rest of the game is told of the
// end in the same way.
void WeaponChoosePanel::ChooseOver() {
    if (!Close(0.25f, 0.25f)) return;
    if (auto tips = TipsDataManager::instance) tips->ShowLandCompletedTip();
    GameManager::instance->WeaponChooseEnd();
    if (!isFirstWeaponChoose) return;
    const RelicUnlockManager& rewards = *RelicUnlockManager::instance;
    // At most one conversation starts here; relics go before devices when the run has both.
    if (!rewards.thisRoundRelicList.empty()) {
        DialogueCanvas::instance->RewardRelicChooseDialogue();
    } else if (!rewards.thisRoundMiningDeviceList.empty()) {
        DialogueCanvas::instance->RewardMiningDeviceChooseDialogue();
    }
}
