/*
 * The weapon keeps one jet among its children and switches it on and off instead of spawning
 * shots. On each step Sweep finds or keeps a target, switches the jet if that has changed, and
 * turns it; the subclass then turns the weapon's body. LoadData sets the stats through Charge,
 * which passes damage and size to the jet, so the jet must have been found in OnCreate before
 * then.
 */
#include "game/truck/weapons/kinds/throwers.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "game/truck/data/weapon_group_data_managers.h"
#include "game/truck/shots/jets.h"

COMPONENT(ThrowerController, WeaponBase, FIELDS(shooting));
COMPONENT(FlameThrowerController, ThrowerController, FIELDS(flameBullet));
COMPONENT(IceThrowerController, ThrowerController, FIELDS(iceBullet));

bool ThrowerController::Sweep(JetBullet& jet) {
    GetCloestMonster();
    const bool aiming = CheckTargetMonsterStillInRange();
    // Switches only when the state changes; otherwise the particles and sound would be told to
    // play again on each step.
    if (aiming != shooting) aiming ? FireOn() : FireOff();
    if (aiming) jet.TurnToward(DirToAimPoint(), 0.05f);
    return aiming;
}

void ThrowerController::Switch(bool on) {
    shooting = on;
    for (auto particles : node->GetAllInChildren<ParticleSystem>()) on ? particles->Play() : particles->Stop();
    for (auto collider : node->GetAllInChildren<Collider>()) collider->SetEnabled(on);
    if (auto roar = GetInChildren<AudioSource>()) on ? roar->Play() : roar->Stop();
}

void ThrowerController::Charge(JetBullet& jet, float size) {
    bulletSize = size;
    // Taken before the bonuses run, so reloading follows the levels and fix factors alone: an
    // attack speed of 2 gives 0.2.
    reloadingSpeed = 0.1f * attackSpeed;
    FixDataByAllWeapons();
    // Must come after FixDataByAllWeapons, or the jet would get the damage without its bonuses.
    jet.SetDamageValue(damageValue);
    jet.SetSize(size);
}

void FlameThrowerController::OnCreate() { flameBullet = GetInChildren<FlameBullet>(); }

void FlameThrowerController::LoadData() {
    LoadLevels("flameThrower");
    clipBullets = singleClipBulletCount = FloorToInt(2 * attackSpeed);
    Charge(*flameBullet, WeaponGroupCDataManager::instance->flameThrowerBulletSizeValue);
}

void FlameThrowerController::OnStep() {
    if (Sweep(*flameBullet)) weaponBody->SetRotation(flameBullet->node->Rotation());
}

void IceThrowerController::OnCreate() { iceBullet = GetInChildren<IceBullet>(); }

void IceThrowerController::LoadData() {
    LoadLevels("iceThrower");
    clipBullets = singleClipBulletCount = 30;
    Charge(*iceBullet, WeaponGroupCDataManager::instance->iceThrowerSizeValue);
}

void IceThrowerController::OnStep() {
    // Fire is not overridden, so Shooting serves here to turn the body and play any muzzle flash.
    if (Sweep(*iceBullet)) Shooting();
}
