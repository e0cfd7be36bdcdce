#pragma once

#include "engine/scene/component.h"
#include "game/truck/weapons/weapon_kinds.h"

#define DECLARE_TOTAL(key, Key, ...) \
    float key##DamageTotal = 0;      \
    static void Add##Key##Damage(float damage) { instance->key##DamageTotal += damage; }

/// Adds up what each kind of weapon deals in the current wave, and hands the figures to the damage meter twice a
/// second.
class WeaponsDamageStatisticsManager : public Component {
public:
    static inline Ref<WeaponsDamageStatisticsManager> instance;

    /// `gunDamageTotal` and `AddGunDamage`, ... No other field may have "DamageTotal" in its name.
    WEAPON_KINDS(DECLARE_TOTAL)
    float updateDamageTimer = 0;
    int activeWeaponCount = 0;  ///< Kinds that had dealt damage at the last hand-over.
    float fightningTimer = 0;

    void OnCreate() override { instance = this; }
    void OnStart() override { ResetDamageData(); }
    void OnFrame() override;

    void ResetDamageData();
    void EmptyAllDamage() { ResetDamageData(); }

private:
    void HandOver();
};

#undef DECLARE_TOTAL
