/*
 * Turns saved levels into factors and prices for the weapons' damage and speed. LoadData fills the
 * levels by field name and recomputes at once, while UpdateLevel and ResetAllData change levels
 * only, so factors and prices stay old until SetData runs.
 */
#include "game/truck/data/weapons_data_fix_manager.h"

#include "engine/base/settings.h"
#include "engine/scene/scene.h"
#include "game/core/named_fields.h"
#include "game/core/save/data_persistence_manager.h"

#define FIX_FIELDS(stem) stem##FixLevel, stem##FixValue, stem##FixNextValue, stem##FixPrice,
#define WEAPON_FIX_FIELDS(weapon, ...) FIX_FIELDS(weapon##Damage) FIX_FIELDS(weapon##Speed)
#define COMPUTE_FIX(stem) ComputeFix(stem##FixLevel, stem##FixValue, stem##FixNextValue, stem##FixPrice);
#define COMPUTE_WEAPON_FIXES(weapon, ...) COMPUTE_FIX(weapon##Damage) COMPUTE_FIX(weapon##Speed)

COMPONENT(WeaponsDataFixManager, Component, FIELDS(ALL_WEAPONS(WEAPON_FIX_FIELDS)),
          OPERATIONS(SetData, UpdateLevel, ResetAllData));

// Each level adds 2 percent: level 5 gives a factor of 1.1, a next factor of 1.12 and a price of
// 7, while level 0 gives 1, 1.02 and 2.
static void ComputeFix(int level, float& factor, float& nextFactor, int& price) {
    factor = level * 0.02f + 1;
    nextFactor = (level + 1) * 0.02f + 1;
    price = level + 2;
}

void WeaponsDataFixManager::OnCreate() { KeepFirst(instance, this); }

void WeaponsDataFixManager::LoadData(const GameData& data) {
    LoadFields(*this, "Level", data.weaponDataFixLevelList);
    SetData();
}

void WeaponsDataFixManager::SaveData(GameData& data) { SaveFields(*this, "Level", data.weaponDataFixLevelList); }

void WeaponsDataFixManager::SetData() { ALL_WEAPONS(COMPUTE_WEAPON_FIXES); }

float WeaponsDataFixManager::GetValueByString(const std::string& valueName) {
    // Levels and prices are ints and factors are floats, so both kinds are searched.
    if (const int* whole = FieldOf<int>(*this, valueName)) return *whole;
    return FieldOrZero<float>(*this, valueName);
}

void WeaponsDataFixManager::UpdateLevel(const std::string& valueName) {
    if (int* level = FieldOf<int>(*this, valueName)) ++*level;
    // The slot is saved even if no level has that name.
    DataPersistenceManager::SaveSlot();
}

void WeaponsDataFixManager::ResetAllData() {
    ScanFields<int>(*this, "Level", [](std::string_view name, int& level) {
        level = 0;
        // The zero is also stored in the settings under the field's own name; the save slot is not
        // written here.
        Service<Settings>().SetInt(name, 0);
    });
}
