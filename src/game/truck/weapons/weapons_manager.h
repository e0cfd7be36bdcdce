#pragma once

#include "engine/scene/component.h"
#include "game/truck/weapons/weapon_kinds.h"

class Template;
class WeaponBase;

#define DECLARE_WEAPON_KIND(key, Key, Class, prefab, count, ...) \
    Ref<Template> prefab;                                        \
    int count = 0;

/// Turns the loadout into weapons, fanned over the truck. It rides on the active model as the parent of them all.
class WeaponsManager : public Component {
public:
    static inline Ref<WeaponsManager> instance;

    std::vector<Ref<Node>> weaponManagers;  ///< Deactivated with the weapons when the truck is destroyed.
    /// Each kind's template and count. No other field may have "Count" in its name.
    WEAPON_KINDS(DECLARE_WEAPON_KIND)
    std::vector<Ref<Node>> weaponsList;
    Ref<Node> weaponsRoot;  ///< The centre of the fan.

    void OnCreate() override { instance = this; }
    void OnStart() override { After(1, &WeaponsManager::GetWeapons); }

    /// Replaces all weapons with new ones, by the equip flags and the count levels.
    void GetWeapons();
    /// Has every weapon rebuild its stats: call it whenever a bonus may have changed.
    void WeaponsUpdateData();
    /// The same for guns and snipers only.
    void WeaponsGunsUpdateData();
    void TurnOffAllWeaponManagers();
    static void ShowBonusesInMeter();

    /// The kinds, and the weapons, that are equipped; the truck model's extra copies do not count.
    int weaponTypesCount() const;
    int weaponsCountTotal() const;
    /// The first mounted weapon with that key, or none.
    Ref<WeaponBase> Mounted(std::string_view weaponName) const;
    /// The bonuses of that weapon, as fractions; 0 when there is none.
    float GetWeaponDamageAdditionalValue(std::string_view weaponName) const;
    float GetWeaponSpeedAdditionalValue(std::string_view weaponName) const;

private:
    void LoadData();
    void SpawnWeaponByCount(Ref<Template> weaponPrefab, int weaponCount);
};

#undef DECLARE_WEAPON_KIND
