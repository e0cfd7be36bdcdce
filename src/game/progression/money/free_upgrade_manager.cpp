/*
 * Searches the list of free upgrades by substring, from the back when removing, so that one
 * purchase uses up one entry.
 */
#include "game/progression/money/free_upgrade_manager.h"

#include "engine/scene/scene.h"

COMPONENT(FreeUpgradeManager, Component, FIELDS(freeUpgradeList), OPERATIONS(AddFreeUpgrade, RemoveFreeUpgrade));

bool FreeUpgradeManager::CheckIfContainerUpgrade(const std::string& key) const {
    return std::ranges::any_of(freeUpgradeList, [&](const std::string& entry) { return Contains(entry, key); });
}

void FreeUpgradeManager::RemoveFreeUpgrade(const std::string& key) {
    const auto last = std::find_if(freeUpgradeList.rbegin(), freeUpgradeList.rend(),
                                   [&](const std::string& entry) { return Contains(entry, key); });
    // A reverse iterator's base lies one past its element, hence the step back before erasing.
    if (last != freeUpgradeList.rend()) freeUpgradeList.erase(std::prev(last.base()));
}
