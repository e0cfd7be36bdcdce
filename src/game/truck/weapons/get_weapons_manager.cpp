/*
 * Builds a weapon offer in three stages: filter each tier down to what can be offered, draw a mix
 * that depends on the current level, then fill gaps from what remains. The level comes from
 * `weaponLevelList` and moves on only through `WeaponLevelIndexPlusOne`, so drawing again before a
 * choice keeps the same level.
 */
#include "game/truck/weapons/get_weapons_manager.h"

#include "engine/scene/scene.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"

COMPONENT(GetWeaponsManager, Component,
          FIELDS(levelAWeapons, levelBWeapons, levelCWeapons, availableLevelAWeaponList, availableLevelBWeaponList,
                 availableLevelCWeaponList, targetWeaponList, weaponLevelList, weaponLevelIndex),
          OPERATIONS(SpawnWeaponChooses));

namespace {

constexpr int offerSize = 3;

/// How many weapons come from each tier.
using Mix = std::array<int, 3>;

// The counts of each mix add up to `offerSize`. Level 1, for example, gives three of the middle
// tier, or one time in four swaps one for the lowest.
Mix DrawMix(int weaponLevel) {
    switch (weaponLevel) {
        case 0: return Random::Chance(0.15f) ? Mix{2, 1, 0} : Mix{3, 0, 0};
        case 1: return Random::Chance(0.25f) ? Mix{1, 2, 0} : Mix{0, 3, 0};
        case 2: return Random::Chance(0.35f) ? Mix{0, 1, 2} : Mix{0, 0, 3};
        default: return {2, 1, 0};
    }
}

// Works on a copy, so the full tier lists stay whole.
GetWeaponsManager::Keys Available(GetWeaponsManager::Keys tier) {
    std::erase_if(tier, [blueprints = BluePrintAndUnlockManager::instance](const std::string& key) {
        return !blueprints->GetBluePrintGotValueByString(key) || blueprints->GetEquippedValueByString(key);
    });
    return tier;
}

}  // namespace

void GetWeaponsManager::SpawnWeaponChooses() {
    CheckAvailableLevelAWeapons();
    // Wraps here and not on the increment. The list must hold at least one level, or `at` throws.
    if (weaponLevelIndex >= std::ssize(weaponLevelList)) weaponLevelIndex = 0;
    GetWeaponChoose(weaponLevelList.at(weaponLevelIndex));
}

void GetWeaponsManager::CheckAvailableLevelAWeapons() {
    availableLevelAWeaponList = Available(levelAWeapons);
    availableLevelBWeaponList = Available(levelBWeapons);
    availableLevelCWeaponList = Available(levelCWeapons);
}

void GetWeaponsManager::GetWeaponChoose(int weaponLevel) {
    targetWeaponList.clear();
    const Mix mix = DrawMix(weaponLevel);
    const std::array tiers{&availableLevelAWeaponList, &availableLevelBWeaponList, &availableLevelCWeaponList};
    Keys leftOver;
    for (size_t i = 0; i < tiers.size(); ++i) {
        Draw(*tiers[i], mix[i]);
        // `Draw` has removed what it took, so no entry is offered twice. If a mix wants three of a
        // tier that has one, the other two come from this pool.
        leftOver.insert(leftOver.end(), tiers[i]->begin(), tiers[i]->end());
    }
    Draw(leftOver, offerSize - std::ssize(targetWeaponList));
}

void GetWeaponsManager::Draw(Keys& from, int count) {
    for (; count > 0 && !from.empty(); --count) {
        const auto drawn = from.begin() + Random::Int(0, std::ssize(from));
        targetWeaponList.push_back(*drawn);
        from.erase(drawn);
    }
}
