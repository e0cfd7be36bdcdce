/*
 * Each weapon here pairs a LoadData, which rebuilds its damage, attack speed and shot measures,
 * with a Fire that spawns one shot and hands it what it needs. WeaponBase drives both: OnStart
 * calls LoadData, and a step that finds a live target in range runs Shooting, which calls Fire
 * once its timer is full. Fire can therefore use `targetMonster` without a null check. The two
 * weapons that aim at the ground replace OnStep to pick their targets differently, but keep that
 * order of check first, Shooting second.
 */
#include "game/truck/weapons/kinds/launchers.h"

#include "engine/scene/scene.h"
#include "game/core/audio/audio_object_pool_manager.h"
#include "game/monsters/monster.h"
#include "game/truck/data/weapon_group_data_managers.h"
#include "game/truck/miner_truck.h"
#include "game/truck/shots/explosives.h"
#include "game/truck/shots/laser.h"
#include "game/truck/shots/sweepers.h"

COMPONENT(MissileLuncher, WeaponBase);
COMPONENT(LaserLuncher, WeaponBase);
COMPONENT(BoomerangeLuncher, WeaponBase);
COMPONENT(ElectronicPointLuncher, WeaponBase, FIELDS(bulletRotateSpeed, bulletRotateAmplitude));
COMPONENT(LightningBallLuncher, WeaponBase);
COMPONENT(HorizontalWaveLuncher, WeaponBase);
COMPONENT(GearLuncher, WeaponBase);
COMPONENT(GasolineBarrelsController, WeaponBase);

namespace {

const WeaponGroupADataManager& GroupA() { return *WeaponGroupADataManager::instance; }
AudioObjectPoolManager& Sounds() { return *AudioObjectPoolManager::instance; }

}  // namespace

// The radius is assigned afresh before the range bonus multiplies it, so repeated loads do not
// compound: a radius of 2 with a bonus of 0.5 gives 3 every time.
void MissileLuncher::LoadData() {
    LoadLevels("missile");
    damageRadius = GroupA().missileRadiusValue;
    FixDataByAllWeapons();
    FixDamageRadiusWithRangeEnhancement();
}

void MissileLuncher::Fire() {
    const auto missile = SpawnBullet<Missile>("missile");
    missile->targetMonster = targetMonster;
    missile->damageRadius = damageRadius;
    Sounds().weaponMissileLaunchAudioPool.PlayAt(Position());
}

void LaserLuncher::LoadData() {
    LoadLevels("laser");
    bulletSize = GroupA().laserWidthValue;
    FixDataByAllWeapons();
}

void LaserLuncher::Fire() {
    const auto laser = SpawnBullet<Laser>("laser");
    laser->dir = DirToAimPoint();
    laser->bulletSize = bulletSize;
    Sounds().weaponLaserAudioPool.PlayAt(Position());
}

void BoomerangeLuncher::LoadData() {
    LoadLevels("boomerange");
    FixDataByAllWeapons();
}

void BoomerangeLuncher::Fire() {
    SpawnBullet("boomerang")->SetMoveDir(DirToTargetMonster());
    Sounds().weaponBoomerangeAudioPool.PlayAt(Position());
}

void ElectronicPointLuncher::LoadData() {
    LoadLevels("electronicPoint");
    FixDataByAllWeapons();
    FixDamageWithBattery();
}

// LoadData sets neither the moving speed nor the two rotation values, so all three come from the
// weapon's own fields.
void ElectronicPointLuncher::Fire() {
    const auto point = SpawnBullet<ElectronicPoint>("electronicPoint");
    point->SetMoveDir(DirToTargetMonster());
    point->SetMoveSpeed(bulletMovingSpeed);
    point->SetRotateSpeed(bulletRotateSpeed);
    point->SetRotateAmplitube(bulletRotateAmplitude);
    Sounds().weaponElectronicPointAudioPool.PlayAt(Position());
}

void LightningBallLuncher::LoadData() {
    LoadLevels("lightningBall");
    bulletMovingSpeed = GroupA().lightningBallMovingSpeedValue;
    bulletSize = GroupA().lightningBallRadiusValue;
    FixDataByAllWeapons();
}

void LightningBallLuncher::Fire() {
    const auto ball = SpawnBullet("lightningBall");
    ball->SetMoveDir(DirToAimPoint());
    ball->SetMoveSpeed(bulletMovingSpeed);
    ball->SetSize(bulletSize);
    Sounds().weaponLightningBallAudioPool.PlayAt(Position());
}

void HorizontalWaveLuncher::LoadData() {
    // With no speed level, 0.5 stands in: one wave in a little over two seconds, before fix
    // factors and bonuses.
    LoadLevels("horizontalWave", 0.5f);
    bulletMovingSpeed = GroupA().horizontalWaveMovingSpeedValue;
    bulletSize = GroupA().horizontalWaveHeightValue;
    FixDataByAllWeapons();
}

void HorizontalWaveLuncher::Fire() {
    const auto wave = SpawnBullet<HorizontalWave>("horizontalWave");
    wave->SetMoveDir(DirToAimPoint());
    wave->node->SetRotation(QuaToTargetMonster());
    wave->SetMoveSpeed(bulletMovingSpeed);
    wave->SetSize(bulletSize);
    wave->SetTrailSize(2 * bulletSize);
    Sounds().weaponShockWaveAudioPool.PlayAt(Position());
}

void GearLuncher::LoadData() {
    LoadLevels("gear");
    bulletSize = WeaponGroupBDataManager::instance->gearSizeValue;
    FixDataByAllWeapons();
}

// A target may rise after it was chosen, so its height is tested on each step. Above 3 it is
// dropped and the fire timer stands still; the next step looks for another ground monster.
void GearLuncher::OnStep() {
    GetCloestGroundMonster();
    if (!CheckTargetMonsterStillInRange()) return;
    if (targetMonster->Position().y > 3) {
        targetMonster = nullptr;
    } else {
        Shooting();
    }
}

void GearLuncher::Fire() {
    // Gears travel along the x axis only, whatever the target's height. A target at exactly the
    // weapon's x counts as left.
    const Vec3 side = targetMonster->Position().x > Position().x ? Axis::right : Axis::left;
    const auto gear = SpawnBullet("movingGear");
    // Replaces the weapon's position, where SpawnBullet put the gear, with one beside the truck on
    // the target's side.
    gear->SetPosition(MinerTruck::Where() + side);
    gear->SetMoveDir(side);
    gear->SetMoveSpeed(bulletMovingSpeed);
    gear->SetSize(bulletSize);
    Sounds().weaponGearAudioPool.PlayAt(Position());
}

void GasolineBarrelsController::LoadData() {
    LoadLevels("gasolineBarrel");
    bulletWidth = WeaponGroupCDataManager::instance->gasolineBarrelWidthValue;
    bulletLastTime = WeaponGroupCDataManager::instance->gasolineBarrelLastTimeValue;
    FixDataByAllWeapons();
}

void GasolineBarrelsController::OnStep() {
    GetCloestGroundMonster();
    if (CheckTargetMonsterStillInRange()) Shooting();
}

void GasolineBarrelsController::Fire() {
    // The sideways part grows with the distance while the upward part stays 1. A monster 10 units
    // to the right gives (3.5, 1, 0), and its length, about 3.64, becomes the speed below; with no
    // sideways distance the speed is 1.
    const Vec3 lob{0.35f * (targetMonster->Position().x - Position().x), 1, 0};
    const auto barrel = SpawnBullet<GasolineBarrel>("gasolineBarrel");
    barrel->SetMoveDir(lob);
    barrel->SetMoveSpeed(Length(lob));
    barrel->SetLastTime(bulletLastTime);
    barrel->SetFireWidth(bulletWidth);
}
