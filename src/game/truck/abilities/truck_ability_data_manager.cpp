/*
 * Keeps the levels of the truck's abilities, derives their values from them and draws the
 * abilities to offer. A grant goes from Grant through GetTruckAbility, which raises the level,
 * recomputes the values and then passes the ability to the TruckAbilityManager if there is one.
 * Level fields are found by name, so an ability asset's name has to match the prefix of its level
 * field.
 */
#include "game/truck/abilities/truck_ability_data_manager.h"

#include "engine/base/random.h"
#include "engine/scene/scene.h"
#include "game/core/data/truck_ability_data_so.h"
#include "game/truck/abilities/truck_ability_base.h"
#include "game/truck/truck_manager.h"

// Each row brings its own leading comma, so the field before the list must not end with one.
#define LIST_ABILITY_VALUE(ability, current, next, ...) , current, next

COMPONENT(TruckAbilityDataManager, Component, OPERATIONS(SetData, Grant),
          FIELDS(dashLevel, invisibleSpeedUpLevel, jumpLevel, superVisionLevel, energyScissorsLevel, blackHoleLevel,
                 monsterTrapLevel, breakDownLaserLevel, deathCrossLevel, missileLuncherLevel, allTruckAbilityDataSOs,
                 targetTruckAbilityDataSOlist TRUCK_ABILITY_VALUES(LIST_ABILITY_VALUE)));

namespace {

constexpr std::string_view abilityFolder = "TruckAbilityDataSO";
/// By truck model.
constexpr std::array defaultAbilities{"dash", "invisibleSpeedUp", "jump", "superVision"};

}  // namespace

void TruckAbilityDataManager::OnStart() {
    SetTruckDefaultAbility();
    // Needed even after a grant has done it: a model without a default ability would otherwise
    // keep values of 0 instead of those of level 0.
    SetData();
}

void TruckAbilityDataManager::SetTruckDefaultAbility() {
    const size_t model = TruckManager::instance->truckIndex;
    // Models 0 to 3 have an entry; model 4 and above starts with no ability.
    if (model < defaultAbilities.size()) Grant(defaultAbilities[model]);
}

void TruckAbilityDataManager::SetData() {
// At dashLevel 1 the dash distance is 1 * 3 + 4 = 7 and its next value 10.
#define COMPUTE_ABILITY_VALUE(ability, current, next, gain, base) \
    current = ability##Level * gain + base;                       \
    next = (ability##Level + 1) * gain + base;
    TRUCK_ABILITY_VALUES(COMPUTE_ABILITY_VALUE)
}

void TruckAbilityDataManager::GetTruckAbility(Ref<TruckAbilityDataSO> ability) {
    // The level rises before SetData, and the controller comes last, so that it finds the new
    // values.
    LevelUp(ability->abilityName);
    SetData();
    if (TruckAbilityManager::instance) TruckAbilityManager::instance->ActiveController(ability);
}

void TruckAbilityDataManager::Grant(std::string_view abilityName) {
    if (const auto ability = loadTruckAbilityDataSOByName(abilityName)) GetTruckAbility(ability);
}

void TruckAbilityDataManager::LevelUp(std::string_view abilityName) {
    ScanFields<int>(*this, "Level", [&](std::string_view field, int& level) {
        // A match anywhere in the field's name counts, so no ability's name may occur in another's
        // level field, or both would rise.
        if (field.find(abilityName) != field.npos) ++level;
    });
}

std::vector<Ref<TruckAbilityDataSO>> TruckAbilityDataManager::GetTargetTruckAbilityDataSOs(int count) {
    using ForTruck = TruckAbilityDataSO::ForTruck;
    // The member keeps the full list; only the local copy is filtered and drawn from.
    auto pool = allTruckAbilityDataSOs = LoadAll<TruckAbilityDataSO>(abilityFolder);
    std::erase_if(pool, [model = ForTruck(TruckManager::instance->truckIndex)](Ref<TruckAbilityDataSO> ability) {
        return ability->thisForTruck != model && ability->thisForTruck != ForTruck::All;
    });

    targetTruckAbilityDataSOlist.clear();
    for (; count > 0 && !pool.empty(); --count) {
        const auto drawn = pool.begin() + Random::Int(0, std::ssize(pool));
        targetTruckAbilityDataSOlist.push_back(*drawn);
        // A drawn ability leaves the pool and cannot be offered twice. With 2 in the pool and a
        // count of 3, the loop ends after 2.
        pool.erase(drawn);
    }
    return targetTruckAbilityDataSOlist;
}

Ref<TruckAbilityDataSO> TruckAbilityDataManager::loadTruckAbilityDataSOByName(std::string_view abilityName) {
    for (Ref<TruckAbilityDataSO> ability : LoadAll<TruckAbilityDataSO>(abilityFolder)) {
        if (ability->abilityName == abilityName) return ability;
    }
    return nullptr;
}

float TruckAbilityDataManager::GetValueByString(std::string_view valueName) const {
    const float* value = FieldOf<float>(*this, valueName);
    return value ? *value : 0;
}

int TruckAbilityDataManager::GetLevelByString(std::string_view abilityName) const {
    // Unlike LevelUp, this asks for the whole field name: "dash" reads dashLevel.
    const int* level = FieldOf<int>(*this, fmt::format("{}Level", abilityName));
    return level ? *level : 0;
}
