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
