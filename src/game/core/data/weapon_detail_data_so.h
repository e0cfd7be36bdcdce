#pragma once

#include "engine/assets/resources.h"
#include "game/truck/data/weapon_type.h"

class Sprite;

/// A weapon's card, in "WeaponDetailData".
class WeaponDetailDataSO : public Resource {
public:
    enum class WeaponLevel { Normal, Advanced, Legend };

    std::string weaponName;  ///< The key.
    std::string weaponNameCH;
    Ref<Sprite> weaponIcon;
    std::string weaponDescription;
    std::string weaponDescriptionCH;
    float uiImageSizeMultiplier = 1;
    float damageToBossPercent = 1;  ///< A fraction.
    WeaponLevel thisWeaponLevel = WeaponLevel::Normal;
    WeaponType thisWeaponType = WeaponType::Bullet;
};

/// The interface texts' keys of a weapon's grade and family: "normalWeapon", "bulletType"; the family Empty has none.
inline std::string_view WeaponLevelKey(WeaponDetailDataSO::WeaponLevel level) {
    constexpr std::string_view keys[] = {"normalWeapon", "advancedWeapon", "legendWeapon"};
    return keys[size_t(level)];
}
inline std::string_view WeaponTypeKey(WeaponType type) {
    constexpr std::string_view keys[] = {"bulletType",       "mechanicalType", "electronicType",
                                         "biochemistryType", "energyType",     ""};
    return keys[size_t(type)];
}
