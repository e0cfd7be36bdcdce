#pragma once

#include "game/ui_round/choice/choice_card.h"
#include "game/ui_round/choice/choice_panel.h"

class WeaponDetailDataSO;

/// The card of one offered weapon.
class WeaponChooseContainer : public ChoiceCard {
public:
    std::string weaponName;
    Ref<WeaponDetailDataSO> currentWeaponDetailDataSO;
    Ref<Text> weaponNameText, weaponDescriptionText, weaponLevelText, weaponTypeText, damageToBossPercentText;
    Ref<Image> weaponIconImage;

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

    /// Fills the card for `weaponName`; it stays blank if that weapon has no detail asset.
    void LoadWeaponDetailData();

private:
    void ShowDetail();
    void Pick() override;
};

/// Offers up to three weapons and mounts the one that is picked. After the choice that opens a run, it starts the
/// conversation about the run's reward relics or devices, if there are any.
class WeaponChoosePanel : public ChoicePanel {
public:
    static inline Ref<WeaponChoosePanel> instance;

    std::vector<Ref<WeaponChooseContainer>> containersList;
    Ref<WeaponChooseContainer> containerPrefab;
    Color normalColor, advancedColor, legendColor;
    int refreshLastTime = 0;  ///< Refreshes left.
    Ref<Image> refreshButtonImage;
    Ref<Text> refreshButtonText;
    Ref<Text> titleText;
    bool sortVertical = false;
    float distanceBetweenContainers = 500;
    Ref<Image> treasureBoxImage;
    bool isFirstWeaponChoose = false;

    void OnCreate() override { instance = this; }
    void OnStart() override;

    void SpawnContainers() override;
    /// Deals at once, without the chest.
    void FastOpen();
    void RefreshButtonClick();
    void ChooseWeapon(const std::string& weaponName);
    void CloseButtonClick() { ChooseOver(); }

private:
    void ShowRefreshButtonText();
    void ChooseOver();
};
