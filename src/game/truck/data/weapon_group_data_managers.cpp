/*
 * Computes the upgrade values and prices of three weapon groups from the rows in weapon_tables.h.
 * The same rows are expanded once to register the fields and again in SetData, where each weapon's
 * multiplier becomes a local factor that its stat rows then use.
 */
#include "game/truck/data/weapon_group_data_managers.h"

#include "engine/scene/scene.h"

#define WEAPON_MULTIPLIER_FIELDS(weapon, damageMultiplier) weapon##PriceMultiplier, damageMultiplier,
// The common Factor name lets a stat row find its multiplier by weapon alone, even for
// gasolineBarrel, whose member is gasolineDamageMultiplier.
#define NAME_DAMAGE_MULTIPLIER(weapon, damageMultiplier) const float weapon##Factor = damageMultiplier;
// The braces give each row its own dm, which rows without damage leave unused. The parentheses
// keep a price whole: 1 + 3 times 2 must be 8, not 7.
#define COMPUTE_WEAPON_STEM(stem, weapon, value, price)            \
    {                                                              \
        [[maybe_unused]] const float dm = weapon##Factor;          \
        COMPUTE_STEM(stem, value, (price)*weapon##PriceMultiplier) \
    }

COMPONENT(WeaponGroupADataManager, SavedDataManager, ORDER(WeaponGroupADataManager::order),
          FIELDS(WEAPON_GROUP_A_STEMS(SAVED_STEM_FIELDS)), FIELDS(WEAPON_GROUP_A(WEAPON_MULTIPLIER_FIELDS)));

void WeaponGroupADataManager::OnCreate() {
    // Set before the base's OnCreate, so code run from there can already find this manager.
    instance = this;
    SavedDataManager::OnCreate();
}

void WeaponGroupADataManager::SetData() {
    // The factors must come first, because the stat rows read them as local variables.
    WEAPON_GROUP_A(NAME_DAMAGE_MULTIPLIER);
    WEAPON_GROUP_A_STEMS(COMPUTE_WEAPON_STEM);
}

COMPONENT(WeaponGroupBDataManager, SavedDataManager, ORDER(WeaponGroupBDataManager::order),
          FIELDS(WEAPON_GROUP_B_STEMS(SAVED_STEM_FIELDS)), FIELDS(WEAPON_GROUP_B(WEAPON_MULTIPLIER_FIELDS)));

void WeaponGroupBDataManager::OnCreate() {
    instance = this;
    SavedDataManager::OnCreate();
}

void WeaponGroupBDataManager::SetData() {
    WEAPON_GROUP_B(NAME_DAMAGE_MULTIPLIER);
    WEAPON_GROUP_B_STEMS(COMPUTE_WEAPON_STEM);
}

COMPONENT(WeaponGroupCDataManager, SavedDataManager, ORDER(WeaponGroupCDataManager::order),
          FIELDS(WEAPON_GROUP_C_STEMS(SAVED_STEM_FIELDS)), FIELDS(WEAPON_GROUP_C(WEAPON_MULTIPLIER_FIELDS)));

void WeaponGroupCDataManager::OnCreate() {
    instance = this;
    SavedDataManager::OnCreate();
}

void WeaponGroupCDataManager::SetData() {
    WEAPON_GROUP_C(NAME_DAMAGE_MULTIPLIER);
    WEAPON_GROUP_C_STEMS(COMPUTE_WEAPON_STEM);
}
