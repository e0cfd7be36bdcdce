/*
 * Runs small overlays: a pop-up that also pays out the money it shows, a list of the weapons of
 * one type, a marker pointing from the robot to a find, and a mask that flashes when the truck is
 * hit. The pop-up's count and type must be set in the 0.35 seconds between its creation and
 * FadeIn. The marker has no update of its own here and relies on calls to UpdatePos.
 */
#include "game/ui_round/effects/overlays.h"

#include "engine/anim/tween.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/data/weapon_detail_data_so.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/presentation/holders.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"

COMPONENT(AddMoneyUIEffect, Component, FIELDS(containerBG, countText, goldCount, thisAddMoneyType));

void AddMoneyUIEffect::OnCreate() {
    containerBG->node->SetLocalScale(0);
    countText->node->SetLocalScale(0);
    After(0.35f, &AddMoneyUIEffect::FadeIn);
}

// After FadeIn has run, a call changes the text but no longer the amount paid.
void AddMoneyUIEffect::SetCount(int count) {
    goldCount = count;
    countText->text = fmt::format("+{}$", count);
}

// The balance changes here, when the pop-up opens, and not when it is spawned.
void AddMoneyUIEffect::FadeIn() {
    TweenScale(containerBG, 1, 0.25f);
    TweenRotate(containerBG, 45, 0.25f);
    TweenScale(countText, 1, 1).Eased(Ease::OutBack);
    node->DestroyAfter(2);
    AudioManager::instance->PlayGameSound("addMoneyB");
    if (thisAddMoneyType == AddMoneyType::Gold) {
        MoneyManager::instance->AddGold(goldCount);
        containerBG->color = ColorManager::instance->goldColor;
    } else {
        MoneyManager::instance->AddDiamond(goldCount);
        containerBG->color = ColorManager::instance->diamondColor;
    }
}

COMPONENT(RelicForWeaponDetailPanel, Component,
          FIELDS(targetWeaponType, targetWeaponDetailList, weaponNameTextPrefab, weaponNameTextList));

void RelicForWeaponDetailPanel::GetTargetWeapons() {
    // Returns before the old labels are removed, so an earlier list stays as it was.
    if (targetWeaponType == WeaponType::Empty) return;
    targetWeaponDetailList = LoadAll<WeaponDetailDataSO>("WeaponDetailData");
    std::erase_if(targetWeaponDetailList, [&](auto weapon) { return weapon->thisWeaponType != targetWeaponType; });
    // Emptying the member list here matters below, where its size serves as the index of the next
    // row.
    for (const auto& label : std::exchange(weaponNameTextList, {})) label->node->Destroy();

    const RectTransform& model = weaponNameTextPrefab->Rect();
    const float pitch = 1.2f * model.size.y;
    for (const auto& weapon : targetWeaponDetailList) {
        const auto label = Clone(weaponNameTextPrefab, node);
        label->SetActive(true);
        // A label 50 high gives a pitch of 60, so the third row stands 120 below the template's
        // place.
        label->Rect().SetAnchoredPosition(model.AnchoredPosition() - Vec2(0, pitch * weaponNameTextList.size()));
        label->text = LocalisationSystem::Pick(weapon->weaponName, weapon->weaponNameCH);
        // The lookup uses the untranslated name, so it does not depend on the language on display.
        const bool mounted = BluePrintAndUnlockManager::instance->GetEquippedValueByString(weapon->weaponName);
        label->color = mounted ? Color::green : Color::white;
        weaponNameTextList.push_back(label);
    }
    RectTransform& panel = *Get<RectTransform>();
    // Covers the space above the first label, the rows and a further 0.3 of a row. Three rows of
    // 60 with the template at y -40 give 60 * 3.3 + 40 = 238.
    panel.SetSize({panel.size.x, pitch * (weaponNameTextList.size() + 0.3f) - model.AnchoredPosition().y});
}

COMPONENT(StuffRemindIconContainer, Component, FIELDS(arrow, distanceText, stuffIcon, lootSprite, bluePrintSprite),
          OPERATIONS(UpdatePos));

void StuffRemindIconContainer::UpdatePos(Vec3 worldPos) {
    const Vec3 offset = worldPos - MinerRobot::instance->Position();
    // The distance shown leaves out z, while the test for arrival below includes it. An offset of
    // (3, 4, 0) reads 5 m and keeps the marker; (1, 1, 0) is about 1.4 long and ends it.
    UpdateDistance(glm::length(Vec2(offset)));
    UpdateArrow(offset);
    if (glm::length(offset) < 2) node->Destroy();
}

void StuffRemindIconContainer::UpdateDistance(float distance) {
    distanceText->text = FormatNumber(distance, "#,#") + " m";
}

void StuffRemindIconContainer::UpdateArrow(Vec3 dir) {
    arrow->node->SetRight(dir);
    // Set after the arrow turns, so that the icon stays upright whatever the direction.
    stuffIcon->node->SetAngle(0);
}

void StuffRemindIconContainer::ShowLootSprite() { stuffIcon->sprite = lootSprite; }

void StuffRemindIconContainer::ShowBluePrintSprite() { stuffIcon->sprite = bluePrintSprite; }

COMPONENT(TruckHittedMask, Component);

void TruckHittedMask::OnStart() {
    // Real time lets the mask fade even while the game is paused.
    TweenFade(node, 0, 0.5f).RealTime();
    node->DestroyAfter(0.5f);
}
