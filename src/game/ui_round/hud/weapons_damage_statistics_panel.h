#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class Sprite;
class Text;

/// One weapon's row of the damage meter.
class WeaponDamageSingleStatisticsContainer : public Component {
public:
    std::string currentWeaponName;  ///< The weapon's key, followed by "DamageTotal".
    float currentWeaponDamage = 0;
    float currentDPSValue = 0;
    float currentDamageMaxProportion = 0;
    Ref<Text> weaponNameText, weaponDamageText, weaponDPSText;
    Ref<Image> weaponIconImage;
    std::string currentWeaponNameDisplay;
    Ref<Sprite> currentWeaponIcon;
    Ref<Image> weaponDamageMaxProportionImage;
    float additionalDamagePercent = 0, additionalSpeedPercent = 0;  ///< Fractions.
    Ref<Text> weaponAdditionalDamagePercentText, weaponAdditionalSpeedPercentText;

    /// Finds the weapon's name and icon.
    void CheckWeaponName();
    void ShowData();
    /// A bonus of nothing is hidden.
    void ShowAdditionalDamagePercentText();
};

/// The damage meter: a row for each weapon that has dealt damage, in the order they first did.
class WeaponsDamageStatisticsPanel : public Component {
public:
    using Row = WeaponDamageSingleStatisticsContainer;

    static inline Ref<WeaponsDamageStatisticsPanel> instance;

    Ref<Row> containerPrefab;
    std::vector<Ref<Row>> weaponDamageSingleStatisticsContainerList;
    bool showStatistics = false;
    Ref<Button> showOrHideStatisticsButton;  ///< Optional, as is the next.
    Ref<Button> resetDataButton;

    void OnCreate() override { instance = this; }
    void OnStart() override;

    void UpdateSingleWeaponDamage(const std::string& weaponName, float weaponDamage, float weaponDPS,
                                  float damageMaxProportion);
    void UpdateWeaponAdditionalDamageText();
    void UpdatePanel();
    void ShowOrHideStatisticsButtonClick();
    void ResetDataButtonClick();

private:
    Ref<Row> RowOf(const std::string& weaponName);
};
