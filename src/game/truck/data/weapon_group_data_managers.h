#pragma once

#include "game/core/levels/data_manager_base.h"
#include "game/truck/data/weapon_tables.h"

// The weapons' upgrades of this scene, in three groups. The multipliers of groups A and B are tuned in the scene's
// template: left at 0, a weapon deals nothing and costs nothing. Group C's stand at 1 unless the scene says otherwise.

#define DECLARE_TUNED_MULTIPLIERS(weapon, damageMultiplier) \
    int weapon##PriceMultiplier = 0;                        \
    float damageMultiplier = 0;
#define DECLARE_WEAPON_MULTIPLIERS(weapon, damageMultiplier) \
    int weapon##PriceMultiplier = 1;                         \
    float damageMultiplier = 1;

class WeaponGroupADataManager : public SavedDataManager {
public:
    static inline Ref<WeaponGroupADataManager> instance;

    WEAPON_GROUP_A_STEMS(DECLARE_SAVED_STEM)
    WEAPON_GROUP_A(DECLARE_TUNED_MULTIPLIERS)

    WeaponGroupADataManager() : SavedDataManager(&GameData::weaponDataPermanentLevelList) {}

    void OnCreate() override;
    void SetData() override;
};

class WeaponGroupBDataManager : public SavedDataManager {
public:
    static inline Ref<WeaponGroupBDataManager> instance;

    WEAPON_GROUP_B_STEMS(DECLARE_SAVED_STEM)
    WEAPON_GROUP_B(DECLARE_TUNED_MULTIPLIERS)

    WeaponGroupBDataManager() : SavedDataManager(&GameData::weaponGroupBDataPermanentLevelList) {}

    void OnCreate() override;
    void SetData() override;
};

class WeaponGroupCDataManager : public SavedDataManager {
public:
    static inline Ref<WeaponGroupCDataManager> instance;

    WEAPON_GROUP_C_STEMS(DECLARE_SAVED_STEM)
    WEAPON_GROUP_C(DECLARE_WEAPON_MULTIPLIERS)

    WeaponGroupCDataManager() : SavedDataManager(&GameData::weaponGroupCDataPermanentLevelList) {}

    void OnCreate() override;
    void SetData() override;
};
