#pragma once

#include "engine/scene/component.h"

/// Draws the weapons that the run offers, from those that are found and not yet equipped.
class GetWeaponsManager : public Component {
public:
    using Keys = std::vector<std::string>;

    static inline Ref<GetWeaponsManager> instance;

    Keys levelAWeapons, levelBWeapons, levelCWeapons;  ///< The three tiers.
    Keys availableLevelAWeaponList, availableLevelBWeaponList, availableLevelCWeaponList;
    Keys targetWeaponList;             ///< The offer: three keys, or all that are left.
    std::vector<int> weaponLevelList;  ///< The tier that each successive offer favours; it repeats.
    int weaponLevelIndex = 0;

    void OnCreate() override { instance = this; }

    /// Draws a new `targetWeaponList`.
    void SpawnWeaponChooses();
    /// Call it when a weapon has been chosen.
    void WeaponLevelIndexPlusOne() { ++weaponLevelIndex; }

private:
    void CheckAvailableLevelAWeapons();
    void GetWeaponChoose(int weaponLevel);
    void Draw(Keys& from, int count);
};
