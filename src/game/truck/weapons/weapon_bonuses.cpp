// A weapon's stats: its levels, times its fix factors, times one plus the sum of its bonuses, times the truck model's.

#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/relics/relic_rainbow_manager.h"
#include "game/truck/data/weapons_data_fix_manager.h"
#include "game/truck/miner_truck.h"
#include "game/truck/truck_life.h"
#include "game/truck/truck_manager.h"
#include "game/truck/weapons/weapon_base.h"
#include "game/truck/weapons/weapon_data_container.h"
#include "game/truck/weapons/weapons_manager.h"

namespace {

RelicManager& Relics() { return *RelicManager::instance; }
RelicRainbowManager& Rainbow() { return *RelicRainbowManager::instance; }

}  // namespace

// Overwrites damage and speed, which clears what earlier loads added. Each stat is its level value
// times the fix factor stored under key plus stat, such as "missileDamage". A missing damage level
// counts as 0, so the weapon then does no damage.
void WeaponBase::LoadLevels(std::string_view key, float speed) {
    const auto leveled = [&](std::string_view stat, float otherwise) {
        return WeaponLevelValue(key, stat).value_or(otherwise) *
               WeaponsDataFixManager::instance->GetDataFixValueBtString(fmt::format("{}{}", key, stat));
    };
    damageValue = leveled("Damage", 0);
    attackSpeed = leveled("Speed", speed);
}

// Bonuses are added together before they multiply: damage 10 with bonuses of 0.2 and 0.3 becomes
// 15, not 15.6, and a truck multiplier of 2 then makes it 30. LoadLevels must run first each time,
// because the current values are taken as the base; a second call on its own would apply the
// bonuses twice.
void WeaponBase::FixDataByAllWeapons() {
    additionalDamagePercent = additionalSpeedPercent = 0;
    damageValueBase = damageValue;
    speedValueBase = attackSpeed;

    FixedSpeedWithRelicHourGlass();
    FixSpeedWithWindPower();
    FixDamageWithGamingChair();
    FixDamageWithLoneWolf();
    FixDamageWithPartner();
    FixDamageWithShowcase();
    FixDamageWithElements();
    FixDamageWithBestEmployeeAward();
    FixDamageWithExplorerMedal();
    FixDamageWithWhetstone();
    FixDamageWithElephant();
    FixDamageWithGoldenDagger();
    FixDamageWithBattery();
    FixSpeedWithSuperVersion();

    damageValue = damageValueBase * (1 + additionalDamagePercent);
    attackSpeed = speedValueBase * (1 + additionalSpeedPercent);
    FixDataWithTruckParameter();
    // The labels get the summed fractions, without the truck model's multipliers.
    Labels({}).UpdateAdditionalDamageAndSpeed(additionalDamagePercent, additionalSpeedPercent);
}

// Added with no check of a count, so this value alone decides whether there is a bonus.
void WeaponBase::FixedSpeedWithRelicHourGlass() { additionalSpeedPercent += Relics().hourGlassSpeedAdditional; }

void WeaponBase::FixSpeedWithWindPower() {
    if (Rainbow().windPowerCount > 0) additionalSpeedPercent += Rainbow().windPowerSpeedAdditionalValue;
}

void WeaponBase::FixSpeedWithSuperVersion() {
    // Half of the base speed, and nothing while no truck exists.
    if (MinerTruck::instance && MinerTruck::instance->truckSuperVision) additionalSpeedPercent += 0.5f;
}

void WeaponBase::FixDamageWithGamingChair() {
    // The state is read only when stats are rebuilt, so the bonus holds or stays away until the
    // next LoadData, even if the game state changes meanwhile.
    if (GameManager::instance->thisGameState != GameState::TankMoving) return;
    AddDamage(Rainbow().gamingChairCount, Rainbow().gamingChairSpeedMultiplierValue);
}

void WeaponBase::FixDamageWithLoneWolf() {
    if (Relics().loneWolfCount <= 0) return;
    // With more than one weapon type the relic still gives one percent.
    additionalDamagePercent += WeaponsManager::instance->weaponTypesCount() == 1 ? Relics().loneWolfValue : 0.01f;
}

void WeaponBase::FixDamageWithPartner() {
    if (Relics().partnerCount <= 0) return;
    // Grows with the number of weapons: a value of 0.02 with five weapons adds 0.1. The count
    // changes as weapons come and go, so the others need a new LoadData to follow it.
    additionalDamagePercent += Relics().partnerAdditionalDamageValue * WeaponsManager::instance->weaponsCountTotal();
}

void WeaponBase::FixDamageWithShowcase() {
    if (Relics().showcaseCount <= 0) return;
    // Multiplied by the number of relics, so 0.01 with twelve relics adds 0.12.
    additionalDamagePercent += Relics().showcaseDamageAdditionalValue * Relics().relicCount();
}

// Each type has its own relics, and AddDamage ignores those not held. Holding several copies does
// not multiply the fraction here; the count only decides whether it is added.
void WeaponBase::FixDamageWithElements() {
    const RelicManager& relics = Relics();
    switch (thisWeaponType) {
        case WeaponType::Bullet:
            AddDamage(relics.ironBlockCount, relics.ironBlockAddValue);
            AddDamage(relics.goldenBulletCount, relics.goldenBulletDamageAdditionalPercentValue);
            break;
        case WeaponType::Mechanical: AddDamage(relics.steelBlockCount, relics.steelBlockAddValue); break;
        case WeaponType::Electronic: AddDamage(relics.copperBlockCount, relics.copperBlockAddValue); break;
        case WeaponType::Biochemistry: AddDamage(relics.magnesiumCount, relics.magnesiumAddValue); break;
        case WeaponType::Energy: AddDamage(relics.ammoniaCount, relics.ammoniaAddValue); break;
        case WeaponType::Empty: break;
    }
    // Outside the switch, so it reaches weapons of all types, Empty included.
    AddDamage(relics.carbonBlockCount, relics.carbonBlockAddValue);
}

void WeaponBase::FixDamageWithBestEmployeeAward() {
    AddDamage(Relics().bestEmployeeAwardCount, Relics().bestEmployeeAwardAddValueFixed);
}

void WeaponBase::FixDamageWithExplorerMedal() {
    AddDamage(Relics().explorerMedalCount, Relics().explorerMedalAddValueFixed);
}

void WeaponBase::FixDamageWithWhetstone() { AddDamage(Relics().whetstoneCount, Relics().whetstoneAddValueFixed); }

void WeaponBase::FixDamageWithElephant() {
    // Needs full life at the moment the stats are rebuilt. Damage taken later does not remove the
    // bonus until the next LoadData.
    if (!TruckLife::instance || TruckLife::instance->lifePercent() < 1) return;
    AddDamage(Relics().elephantCount, Relics().elephantAddValue);
}

void WeaponBase::FixDamageWithGoldenDagger() {
    AddDamage(Relics().goldenDaggerCount, Relics().goldenDaggerAddValueFixed);
}

void WeaponBase::FixDamageWithBattery() {
    if (thisWeaponType != WeaponType::Electronic) return;
    AddDamage(Relics().batteryCount, Relics().batteryDamageAdditionalValue);
}

// Multiplies the finished values, so it scales the bonuses along with the base. With no manager or
// no chosen truck, both values stay as they are.
void WeaponBase::FixDataWithTruckParameter() {
    if (!TruckManager::instance || !TruckManager::instance->currentTruckSelf) return;
    const TruckSelf& model = *TruckManager::instance->currentTruckSelf;
    damageValue *= model.attackDamageMultiplier;
    attackSpeed *= model.attackSpeedMultiplier;
}

void WeaponBase::FixDamageWithGoldenBullet() {
    // Multiplies the finished damage instead of joining the sum: 15 with a value of 0.2 becomes
    // 18.
    if (Relics().goldenBulletCount > 0) damageValue *= 1 + Relics().goldenBulletDamageAdditionalPercentValue;
}

void WeaponBase::FixDamageRadiusWithRangeEnhancement() {
    // Scales whatever radius is there, so the caller must reset `damageRadius` before each call.
    if (Relics().rangeEnhancementCount > 0) damageRadius *= 1 + Relics().rangeEnhancementAdditionalValue;
}

// Each call adds to the sum and recomputes from `speedValueBase`, so shots add up evenly instead
// of compounding: at 0.05 a shot, ten shots add 0.5. FixDataByAllWeapons sets the sum back to
// zero.
void WeaponBase::FireLubricatingOilAddSpeed() {
    if (Relics().lubricatingOilCount <= 0) return;
    additionalSpeedPercent += Relics().lubricatingOilSpeedAdditionalPercentValue;
    attackSpeed = speedValueBase * (1 + additionalSpeedPercent);
    ShowWeaponDataContainerSpeed();
    WeaponsManager::ShowBonusesInMeter();
}

void WeaponBase::ShowWeaponDataContainerSpeed() { Labels(Axis::up).ShowSpeed(attackSpeed); }

// Creates the labels on first use and returns the same ones afterwards. `placeIfNew` matters only
// to the call that creates them; later calls leave them where they are.
WeaponDataContainer& WeaponBase::Labels(Vec3 placeIfNew) {
    if (!weaponDataContainer) {
        weaponDataContainer = Spawn<WeaponDataContainer>("Prefab/weaponDataContainer", node);
        weaponDataContainer->node->SetLocalPosition(placeIfNew);
    }
    return *weaponDataContainer;
}
