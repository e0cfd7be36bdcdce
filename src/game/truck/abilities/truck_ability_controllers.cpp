/*
 * Gives each ability its shot: AbilityWork spawns a prefab and hands it the values it needs.
 * Unaimed abilities keep the base trigger and fire at once. Aimed ones override AbilityTrigger to
 * open a picker, and their AbilityWork runs when the aim is confirmed, reading the bulletPos or
 * bulletFlyingDir stored by then.
 */
#include "game/truck/abilities/truck_ability_controllers.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/truck/abilities/truck_ability_data_manager.h"
#include "game/truck/abilities/truck_ability_shots.h"
#include "game/truck/miner_truck.h"

COMPONENT(TruckAbilityDashController, TruckAbilityBase);
COMPONENT(TruckAbilityInvisibleSpeedUpController, TruckAbilityBase);
COMPONENT(TruckAbilityJumpController, TruckAbilityBase);
COMPONENT(TruckAbilitySuperVisionController, TruckAbilityBase);
COMPONENT(TruckAbilityScissorsController, TruckAbilityBase);
COMPONENT(TruckAbilityMissileLuncherController, TruckAbilityBase);
COMPONENT(TruckAbilityBlackHoleController, TruckAbilityBase, FIELDS(holeRadius), OPERATIONS(ShowRange));
COMPONENT(TruckAbilityDeathCrossController, TruckAbilityBase, OPERATIONS(ShowRange, KillMonsterFastCD));
COMPONENT(TruckAbilityMonsterTrapController, TruckAbilityBase, OPERATIONS(ShowRange));
COMPONENT(TruckAbilityBreakDownLaserController, TruckAbilityBase, OPERATIONS(ShowRange));

using Display = AbilityRangeDisplay::DisplayType;

namespace {

constexpr std::string_view shots = "TruckAbilityBullets/";

// Returns the component named by Shot, so the caller can fill in its fields right after the spawn;
// plain Node serves shots that need nothing set. The name "monsterTrap" becomes
// "TruckAbilityBullets/monsterTrap".
template <class Shot = Node>
Ref<Shot> Fire(std::string_view name, Vec3 at, Ref<Node> parent = {}) {
    return Spawn<Shot>(fmt::format("{}{}", shots, name), at, parent);
}

// The data manager must exist before a LoadData or a dash that reads from it.
const TruckAbilityDataManager& Values() { return *TruckAbilityDataManager::instance; }

}  // namespace

void TruckAbilityDashController::AbilityWork() {
    // The distance is read at each firing, so a raised value counts without a copy kept here.
    Fire<TruckAbilityDashBullet>("truckAbilityDashBullet", MinerTruck::Where())->posOffsetMaxLength =
        Values().dashDistanceCurrentValue;
}

// The copied level also speeds up the recharge in the base: level 2 triples cdSpeed, 0.2 to 0.6 a
// second.
void TruckAbilityDashController::LoadData() { abilityLevel = Values().dashLevel; }

void TruckAbilityInvisibleSpeedUpController::AbilityWork() { Fire("invisibleSpeedUpBullet", Position()); }

void TruckAbilityJumpController::AbilityWork() { Fire("truckAbilityJumpBullet", MinerTruck::Where()); }

void TruckAbilitySuperVisionController::AbilityWork() { Fire("superVisionBullet", Position()); }

void TruckAbilityScissorsController::AbilityWork() {
    // Parented to the truck's node, unlike the dash and jump shots, which only start at its place.
    Fire("truckAbilityEnergyScissorsBullet", MinerTruck::Where(), MinerTruck::instance->node);
    Log("energy scissors work");
}

void TruckAbilityMissileLuncherController::AbilityWork() { Fire("truckAbilityMissileBullet", Position()); }

void TruckAbilityBlackHoleController::AbilityTrigger() {
    // Opening the aim spends nothing; the timer drops to 0 only on confirmation.
    if (Ready()) ShowRange();
}

// The ring is redrawn even on an aim already open, so it takes up the current holeRadius.
void TruckAbilityBlackHoleController::ShowRange() { OpenPicker(int(Display::Circle))->ShowCircle(holeRadius); }

void TruckAbilityBlackHoleController::AbilityWork() {
    Fire<TruckAbilityBlackHoleBullet>("truckAbilityBlackHoleBullet", bulletPos)->radius = holeRadius;
}

void TruckAbilityBlackHoleController::LoadData() { holeRadius = Values().blackHoleRangeCurrentValue; }

void TruckAbilityDeathCrossController::AbilityTrigger() {
    if (Ready()) ShowRange();
}

void TruckAbilityDeathCrossController::ShowRange() { OpenPicker(int(Display::Cross)); }

// The cross receives this controller, whose KillMonsterFastCD refills the charge 0.2 seconds after
// it is called.
void TruckAbilityDeathCrossController::AbilityWork() { Fire<DeathCross>("deathCross", bulletPos)->controller = this; }

void TruckAbilityMonsterTrapController::AbilityTrigger() {
    if (Ready()) ShowRange();
}

void TruckAbilityMonsterTrapController::ShowRange() { OpenPicker(int(Display::LineFromTruck)); }

void TruckAbilityMonsterTrapController::AbilityWork() {
    // Starts from the controller and takes only the direction, so how far away the click was does
    // not matter.
    Fire<MonsterTrap>("monsterTrap", Position())->flyingDir = bulletFlyingDir;
}

void TruckAbilityBreakDownLaserController::AbilityTrigger() {
    if (Ready()) ShowRange();
}

void TruckAbilityBreakDownLaserController::ShowRange() { OpenPicker(int(Display::LineFromTruck)); }

void TruckAbilityBreakDownLaserController::AbilityWork() {
    // Parented to this controller's node, with the confirmed aim as its first direction.
    Fire<BreakDownLaser>("truckAbilityBreakDownLaser", Position(), node)->laserDir = bulletFlyingDir;
}
