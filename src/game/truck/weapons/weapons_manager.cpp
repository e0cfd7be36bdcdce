/*
 * Builds the truck's weapons from the equip flags and count levels, and passes later changes on to
 * them. GetWeapons reads the counts, destroys the old weapons, spawns the new ones kind by kind
 * and spreads them over a half circle. The other methods work on the list it leaves, or on the
 * counts alone, so the weapon refresh and the bonus lookups find nothing until it has run.
 */
#include "game/truck/weapons/weapons_manager.h"

#include "engine/scene/scene.h"
#include "game/core/records/round_data_manager.h"
#include "game/core/settings/debug_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/truck_manager.h"
#include "game/truck/weapons/kinds/guns.h"
#include "game/ui_round/hud/weapons_damage_statistics_panel.h"

#define KIND_FIELDS(key, Key, Class, prefab, count, ...) prefab, count,
#define KIND_ROW(key, Key, Class, prefab, count, ...) {#key, #Class, &WeaponsManager::prefab, &WeaponsManager::count},

// Ahead of the truck, whose model takes the manager aboard.
COMPONENT(WeaponsManager, Component, FIELDS(weaponManagers, WEAPON_KINDS(KIND_FIELDS) weaponsList, weaponsRoot),
          OPERATIONS(GetWeapons, WeaponsUpdateData), ORDER(-520));

namespace {

constexpr float fanRadius = 1.5f;

// Holds pointers to members, so one loop can read or write each kind's template and count without
// naming the fields.
struct WeaponKind {
    std::string_view key, className;
    Ref<Template> WeaponsManager::*prefab;
    int WeaponsManager::*count;
};
constexpr WeaponKind kinds[] = {WEAPON_KINDS(KIND_ROW)};

/// From right to left.
constexpr std::string_view mountingOrder[] = {
    "gun",        "missile",      "laser",         "boomerange",      "teslaTower",    "gear",           "welding",
    "topGun",     "sniper",       "thanosFinger",  "electronicPoint", "lightningBall", "horizontalWave", "flameThrower",
    "iceThrower", "topLightning", "gasolineBarrel"};
// Stops the build if a kind is missing from the mounting order or stands in it twice; GetWeapons
// relies on this when it uses KindOf without a null check.
static_assert(std::ranges::is_permutation(mountingOrder, weaponKeys));

const WeaponKind* KindOf(std::string_view key) {
    const auto found = std::ranges::find(kinds, key, &WeaponKind::key);
    return found != std::end(kinds) ? found : nullptr;
}

}  // namespace

void WeaponsManager::LoadData() {
    const auto blueprints = BluePrintAndUnlockManager::instance;
    if (DebugManager::instance->noWeapons || !blueprints) return;
    for (const WeaponKind& kind : kinds) {
        if (!blueprints->GetEquippedValueByString(std::string(kind.key))) continue;
        // A kind with no Count stat gets one weapon, and a fraction is dropped, so 2.9 gives 2.
        // Kinds that are skipped above keep the count they have.
        this->*kind.count = TruncateToInt(WeaponLevelValue(kind.key, "Count").value_or(1));
    }
}

void WeaponsManager::GetWeapons() {
    LoadData();
    // The list is emptied before the spawning below, which appends to it.
    for (auto weapon : std::exchange(weaponsList, {})) {
        if (weapon) weapon->Destroy();
    }
    for (std::string_view key : mountingOrder) {
        const WeaponKind& kind = *KindOf(key);
        SpawnWeaponByCount(this->*kind.prefab, this->*kind.count);
    }
    const int count = std::ssize(weaponsList);
    for (int i = 0; i < count; ++i) {
        // The half circle is cut into count + 1 equal steps, which leaves both ends free: three
        // weapons stand at 45, 90 and 135 degrees, a single one at 90.
        weaponsList[i]->SetPosition(weaponsRoot->Position() + fanRadius * DirectionOf(180.f * (i + 1) / (count + 1)));
    }
    if (auto round = RoundDataManager::instance) round->UpdateWeaponCount(count);
}

void WeaponsManager::SpawnWeaponByCount(Ref<Template> weaponPrefab, int weaponCount) {
    // This comes before the truck's extra copies are added, so a kind that is not equipped does
    // not gain weapons from them.
    if (weaponCount == 0) return;
    if (auto truck = TruckManager::instance; truck && truck->currentTruckSelf) {
        // Only the parameter grows, not the kind's count field, so weaponsCountTotal still gives
        // the number without the extras. With a count of 2 and 1 additional weapon, three are
        // spawned.
        weaponCount += std::max(truck->currentTruckSelf->additionalWeaponCount, 0);
    }
    for (int i = 0; i < weaponCount; ++i) weaponsList.push_back(Spawn(weaponPrefab, node));
}

void WeaponsManager::WeaponsUpdateData() {
    for (auto weapon : weaponsList) weapon->Get<WeaponBase>()->LoadData();
    // The meter comes last, so that it is told once the weapons have loaded their new bonuses.
    ShowBonusesInMeter();
}

void WeaponsManager::WeaponsGunsUpdateData() {
    for (auto weapon : weaponsList) {
        if (weapon->Get<GunController>() || weapon->Get<SniperController>()) weapon->Get<WeaponBase>()->LoadData();
    }
}

void WeaponsManager::ShowBonusesInMeter() {
    if (const auto meter = WeaponsDamageStatisticsPanel::instance) meter->UpdateWeaponAdditionalDamageText();
}

void WeaponsManager::TurnOffAllWeaponManagers() {
    for (auto manager : weaponManagers) manager->SetActive(false);
    for (auto weapon : weaponsList) weapon->SetActive(false);
}

int WeaponsManager::weaponTypesCount() const {
    return std::ranges::count_if(kinds, [&](const WeaponKind& kind) { return this->*kind.count > 0; });
}

int WeaponsManager::weaponsCountTotal() const {
    int total = 0;
    for (const WeaponKind& kind : kinds) total += std::max(this->*kind.count, 0);
    return total;
}

Ref<WeaponBase> WeaponsManager::Mounted(std::string_view weaponName) const {
    const WeaponKind* kind = KindOf(weaponName);
    if (!kind) return nullptr;
    for (auto mount : weaponsList) {
        // Weapons are matched by their exact class name, so the class column of WEAPON_KINDS must
        // agree with the name the component is registered under.
        if (auto weapon = mount->Get<WeaponBase>(); weapon->Class().name == kind->className) return weapon;
    }
    return nullptr;
}

float WeaponsManager::GetWeaponDamageAdditionalValue(std::string_view weaponName) const {
    const auto weapon = Mounted(weaponName);
    return weapon ? weapon->additionalDamagePercent : 0;
}

float WeaponsManager::GetWeaponSpeedAdditionalValue(std::string_view weaponName) const {
    const auto weapon = Mounted(weaponName);
    return weapon ? weapon->additionalSpeedPercent : 0;
}
