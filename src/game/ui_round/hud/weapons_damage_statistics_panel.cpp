/*
 * Keeps a list of rows, one for each damage key reported through UpdateSingleWeaponDamage. RowOf
 * finds the row of a key or clones it from the template, and the row then looks up its weapon's
 * name and icon and its bonuses. The damage figures are written at every report, the bonuses only
 * when a row is made or UpdateWeaponAdditionalDamageText is called. Whether rows are visible is a
 * single flag for the whole panel, read from the game options at the start and written back at
 * each toggle.
 */
#include "game/ui_round/hud/weapons_damage_statistics_panel.h"

#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/data/weapon_detail_data_so.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/settings/game_options_manager.h"
#include "game/truck/weapons/weapons_damage_statistics_manager.h"
#include "game/truck/weapons/weapons_manager.h"

COMPONENT(WeaponDamageSingleStatisticsContainer, Component,
          FIELDS(currentWeaponName, currentWeaponDamage, currentDPSValue, currentDamageMaxProportion, weaponNameText,
                 weaponDamageText, weaponDPSText, weaponIconImage, currentWeaponNameDisplay, currentWeaponIcon,
                 weaponDamageMaxProportionImage, additionalDamagePercent, additionalSpeedPercent,
                 weaponAdditionalDamagePercentText, weaponAdditionalSpeedPercentText));
COMPONENT(WeaponsDamageStatisticsPanel, Component,
          FIELDS(containerPrefab, weaponDamageSingleStatisticsContainerList, showStatistics, showOrHideStatisticsButton,
                 resetDataButton),
          OPERATIONS(UpdateSingleWeaponDamage, ShowOrHideStatisticsButtonClick, ResetDataButtonClick));

namespace {

// Takes a fraction: 0.25 becomes "+25%". The text is set even when the label is then hidden for a
// bonus of 0.
void ShowBonus(Text& label, float fraction) {
    label.text = "+" + FormatNumber(fraction * 100, "#.#") + "%";
    label.SetActive(fraction != 0);
}

}  // namespace

void WeaponDamageSingleStatisticsContainer::CheckWeaponName() {
    for (const auto& detail : LoadAll<WeaponDetailDataSO>("WeaponDetailData")) {
        // The damage key is the weapon's name with a suffix, so the suffix is added to each
        // candidate before comparing. If no weapon matches, the display name and icon stay as they
        // were, which for a new row means empty.
        if (detail->weaponName + "DamageTotal" != currentWeaponName) continue;
        currentWeaponNameDisplay = detail->weaponName;
        currentWeaponIcon = detail->weaponIcon;
        return;
    }
}

void WeaponDamageSingleStatisticsContainer::ShowData() {
    weaponNameText->text = currentWeaponNameDisplay;
    weaponDamageText->text = FormatNumber(currentWeaponDamage, "#.#");
    weaponDPSText->text = "DPS: " + FormatNumber(currentDPSValue, "#.#");
    weaponIconImage->sprite = currentWeaponIcon;
    // The icon takes its sprite's own size and is then scaled down, so icons keep their
    // proportions. The size has to be set again whenever the sprite is.
    weaponIconImage->SetNativeSize();
    weaponIconImage->node->SetLocalScale(0.15f);
    // The proportion is a fraction that becomes the bar's width: 0.4 gives 40 units, and 1 the
    // full 100.
    weaponDamageMaxProportionImage->Rect().SetSize({currentDamageMaxProportion * 100, 18});
}

// Asks for the bonuses by the display name and not by the damage key, so CheckWeaponName must have
// run before.
void WeaponDamageSingleStatisticsContainer::ShowAdditionalDamagePercentText() {
    const WeaponsManager& weapons = *WeaponsManager::instance;
    additionalDamagePercent = weapons.GetWeaponDamageAdditionalValue(currentWeaponNameDisplay);
    additionalSpeedPercent = weapons.GetWeaponSpeedAdditionalValue(currentWeaponNameDisplay);
    ShowBonus(*weaponAdditionalDamagePercentText, additionalDamagePercent);
    ShowBonus(*weaponAdditionalSpeedPercentText, additionalSpeedPercent);
}

void WeaponsDamageStatisticsPanel::OnStart() {
    // Rows can't be shown correctly before the stored choice is known, so it is read before the
    // first UpdatePanel.
    showStatistics = GameOptionsManager::instance->showDamageStatistics;
    UpdatePanel();
}

void WeaponsDamageStatisticsPanel::UpdateSingleWeaponDamage(const std::string& weaponName, float weaponDamage,
                                                            float weaponDPS, float damageMaxProportion) {
    // The figures are written even while the meter is hidden, so it is up to date when it is shown
    // again.
    Row& row = *RowOf(weaponName);
    row.currentWeaponDamage = weaponDamage;
    row.currentDPSValue = weaponDPS;
    row.currentDamageMaxProportion = damageMaxProportion;
    row.ShowData();
}

// Returns the row of this key, making it at the first call. Later calls find it by the same
// string, so a key must always be spelled alike.
Ref<WeaponsDamageStatisticsPanel::Row> WeaponsDamageStatisticsPanel::RowOf(const std::string& weaponName) {
    auto& rows = weaponDamageSingleStatisticsContainerList;
    for (const auto& row : rows) {
        if (row->currentWeaponName == weaponName) return row;
    }
    const auto row = Clone(containerPrefab, containerPrefab->node->Parent());
    row->SetActive(true);
    // The list doesn't hold the new row yet, so its length is the row's index: the first stands at
    // 200, the second at 110, the third at 20. The signed size matters, since the fourth row's
    // height is already -70.
    row->node->SetLocalPosition({25, 200 - 90 * std::ssize(rows), 0});
    // The next steps build on each other: the key finds the display name, and the display name
    // finds the bonuses.
    row->currentWeaponName = weaponName;
    row->CheckWeaponName();
    row->ShowAdditionalDamagePercentText();
    rows.push_back(row);
    // Runs after the row has joined the list, so that a row made while the meter is hidden gets
    // hidden too.
    UpdatePanel();
    return row;
}

void WeaponsDamageStatisticsPanel::UpdateWeaponAdditionalDamageText() {
    for (const auto& row : weaponDamageSingleStatisticsContainerList) row->ShowAdditionalDamagePercentText();
}

void WeaponsDamageStatisticsPanel::UpdatePanel() {
    for (const auto& row : weaponDamageSingleStatisticsContainerList) row->SetActive(showStatistics);
    if (resetDataButton) resetDataButton->SetActive(showStatistics);
    // Both buttons are optional, but the rows have been switched by now, so the panel also works
    // without them.
    if (!showOrHideStatisticsButton) return;
    showOrHideStatisticsButton->Get<Image>()->color = showStatistics ? Color::green : Color::yellow;
    showOrHideStatisticsButton->GetInChildren<Text>()->text = showStatistics
                                                                  ? LocalisationSystem::Pick("show DPS", "显示DPS")
                                                                  : LocalisationSystem::Pick("hide DPS", "隐藏DPS");
}

void WeaponsDamageStatisticsPanel::ShowOrHideStatisticsButtonClick() {
    // Sets the panel's flag and the stored option together, so the next panel starts with the same
    // choice.
    GameOptionsManager::instance->showDamageStatistics = showStatistics = !showStatistics;
    UpdatePanel();
}

// Clears the totals in the manager; the rows themselves are not touched here.
void WeaponsDamageStatisticsPanel::ResetDataButtonClick() {
    WeaponsDamageStatisticsManager::instance->EmptyAllDamage();
}
