/*
 * Finds a weapon's stat by name: gun and Damage become gunDamageValue, which is sought in three
 * data managers in turn, and the first that has such a float field answers.
 */
#include "game/truck/weapons/weapon_kinds.h"

#include "engine/scene/scene.h"
#include "game/truck/data/weapon_group_data_managers.h"

std::optional<float> WeaponLevelValue(std::string_view key, std::string_view stat) {
    const std::string name = fmt::format("{}{}Value", key, stat);
    const Ref<DataManagerBase> groups[] = {WeaponGroupADataManager::instance, WeaponGroupBDataManager::instance,
                                           WeaponGroupCDataManager::instance};
    for (auto group : groups) {
        if (const float* value = FieldOf<float>(*group, name)) return *value;
    }
    return std::nullopt;
}
