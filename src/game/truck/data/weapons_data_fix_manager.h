#pragma once

#include "engine/scene/component.h"
#include "game/core/save/data_persistence.h"
#include "game/truck/data/weapon_tables.h"

#define DECLARE_FIX(stem)                       \
    int stem##FixLevel = 0, stem##FixPrice = 0; \
    float stem##FixValue = 1, stem##FixNextValue = 1;
#define DECLARE_WEAPON_FIXES(weapon, ...) DECLARE_FIX(weapon##Damage) DECLARE_FIX(weapon##Speed)

/// The lasting factors on every weapon's damage and speed that the hub sells: `gunDamageFixValue`,
/// `gunSpeedFixValue`...
class WeaponsDataFixManager : public Component, public IDataPersistence {
public:
    static inline Ref<WeaponsDataFixManager> instance;

    ALL_WEAPONS(DECLARE_WEAPON_FIXES)

    void OnCreate() override;
    void OnStart() override { SetData(); }
    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;

    /// Recomputes factors and prices from the levels.
    void SetData();
    /// Any field by name, levels and prices too; 0 when there is none.
    float GetValueByString(const std::string& valueName);
    /// The factor of a stat such as "gunDamage"; 0 for a stat that has none.
    float GetDataFixValueBtString(const std::string& stem) { return GetValueByString(stem + "FixValue"); }
    /// Raises the level of that name and saves the slot. The caller recomputes.
    void UpdateLevel(const std::string& valueName);
    /// Zeroes the levels, recomputing nothing.
    void ResetAllData();
};
