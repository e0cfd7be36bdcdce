/*
 * Turns the comma-separated cost texts of an upgrade page into numbers, and picks the page's name
 * for display. The four price getters differ only in the column they read: each hands ListEntry a
 * pointer to one string member of UpgradeSingleData, and ListEntry finds the row, splits its text
 * and parses one entry. Nothing is cached, so a changed text counts from the next call.
 */
#include "game/core/data/upgrade_panel_data_so.h"

#include "engine/render/sprite.h"
#include "game/core/localisation/localisation_system.h"

STRUCT(UpgradeSingleData,
       FIELDS(upgradeName, upgradeNameCH, icon, maxLevel, percentMode, valueDisplayFixValue, unlockedCondition,
              upgradeSceneIndex, hide, priceOverrideList, redDiamondNeedList, greenDiamondNeedList, blueDiamondNeedList,
              descriptionAdditional, descriptionAdditionalCH, upgradeIntroduction, upgradeIntroductionCH));
DATA_ASSET(UpgradePanelDataSO, Resource,
           FIELDS(thisUpgradePanelDataSOType, pageName, pageNameENOverride, pageNameCH, icon, upgrades));

std::string UpgradePanelDataSO::ShownName() const {
    return LocalisationSystem::Pick(pageNameENOverride.empty() ? pageName : pageNameENOverride, pageNameCH);
}

int UpgradePanelDataSO::GetOverridePrice(std::string_view upgradeName, int level) const {
    return ListEntry(&UpgradeSingleData::priceOverrideList, upgradeName, level);
}

int UpgradePanelDataSO::GetRedDiamondPrice(std::string_view upgradeName, int level) const {
    return ListEntry(&UpgradeSingleData::redDiamondNeedList, upgradeName, level);
}

int UpgradePanelDataSO::GetGreenDiamondPrice(std::string_view upgradeName, int level) const {
    return ListEntry(&UpgradeSingleData::greenDiamondNeedList, upgradeName, level);
}

int UpgradePanelDataSO::GetBlueDiamondPrice(std::string_view upgradeName, int level) const {
    return ListEntry(&UpgradeSingleData::blueDiamondNeedList, upgradeName, level);
}

int UpgradePanelDataSO::ListEntry(std::string UpgradeSingleData::*list, std::string_view upgradeName, int level) const {
    // The search runs over reverse iterators, so among rows with the same name the later one wins.
    const auto row =
        std::ranges::find(upgrades.rbegin(), upgrades.rend(), upgradeName, &UpgradeSingleData::upgradeName);
    if (row == upgrades.rend()) return 0;
    // Levels count from 0: with "10, 20,30", level 1 gives 20 and level 3 gives 0. A result of 0
    // can therefore mean a written 0 as well as a missing entry.
    const std::vector<std::string_view> entries = Split((*row).*list, ',');
    if (level < 0 || level >= std::ssize(entries)) return 0;
    return ParseNumber<int>(Trimmed(entries[level])).value_or(0);
}
