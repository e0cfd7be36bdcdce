/*
 * Carries out a hit for every kind of shot. A trigger contact goes to the virtual `HitMonster`,
 * which by default calls `MonsterStateChange`; area shots call that directly. From there a hit
 * runs through damage, credit, sound, relics and statuses in that order. The flags for the
 * statuses live in the shot, so one hit affects the next.
 */
#include "game/truck/shots/damage_base.h"

#include "engine/audio/audio_clip.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/pools/pool_object.h"
#include "game/monsters/monster.h"
#include "game/progression/relics/relic_manager.h"
#include "game/truck/data/weapons_state_data_manager.h"
#include "game/truck/weapons/weapons_damage_statistics_manager.h"

// Makes one table row from a weapon kind: the key `Gun` yields its boss multiplier and
// `AddGunDamage`.
#define SOURCE_ROW(key, Key, Class, prefab, count, boss) {boss, WeaponsDamageStatisticsManager::Add##Key##Damage},

COMPONENT(DamageBase, Component,
          FIELDS(noStateChange, slowDown, frozen, onFire, poisoned, bleeding, fragile, stuned, damageValue, moveSpeed,
                 lastTime, bulletSize, bulletWidth, damageRadius, targetCount, moveDir, rigibody, thisWeaponDamageType,
                 thisWeaponType, hitSound));

namespace {

constexpr float defaultLifetime = 5;
constexpr float hitSoundGap = 0.12f;

/// By damage type; drones and abilities have no row.
struct Source {
    float bossMultiplier;
    void (*credit)(float damage);
};
constexpr Source sources[] = {WEAPON_KINDS(SOURCE_ROW)};
// Rows are found by the number of the damage type, so the weapons must come first in the enum and
// in the same order as `WEAPON_KINDS`. This checks the count, 17, but not the order.
static_assert(std::size(sources) == size_t(WeaponDamageType::DroneBullet));

using States = WeaponsStateDataManager;

// If the shot is of this family, the chance is rolled and a success raises the flag.
struct StatusRoll {
    WeaponType family;
    float States::*chance;
    bool DamageBase::*flag;
};
constexpr StatusRoll statusRolls[] = {
    {WeaponType::Bullet, &States::bulletStunedChance, &DamageBase::stuned},
    {WeaponType::Bullet, &States::bulletFragileChance, &DamageBase::fragile},
    {WeaponType::Mechanical, &States::mechanicalFragileChance, &DamageBase::fragile},
    {WeaponType::Mechanical, &States::mechanicalBleedingChance, &DamageBase::bleeding},
    {WeaponType::Electronic, &States::electronicOnFireChance, &DamageBase::onFire},
    {WeaponType::Electronic, &States::electronicSlowDownChance, &DamageBase::slowDown},
    {WeaponType::Biochemistry, &States::biochemistryFrozenChance, &DamageBase::frozen},
    {WeaponType::Biochemistry, &States::biochemistrySlowDownChance, &DamageBase::slowDown},
    {WeaponType::Energy, &States::energyPoisonedChance, &DamageBase::poisoned},
    {WeaponType::Energy, &States::energyStunedChance, &DamageBase::stuned},
};

}  // namespace

void DamageBase::OnCreate() {
    rigibody = Get<Body>();
    node->DestroyAfter(defaultLifetime);
}

// A shot that is used again would otherwise bring along the statuses of its last flight.
void DamageBase::OnEnable() { slowDown = frozen = onFire = poisoned = bleeding = fragile = stuned = false; }

void DamageBase::OnTriggerEnter(Collider& other) {
    if (auto monster = other.Get<Monster>()) HitMonster(*monster);
}

void DamageBase::MonsterStateChange(Monster& monster) {
    const size_t type = size_t(thisWeaponDamageType);
    // Drones and abilities get null here: no boss multiplier and no credit.
    const Source* source = type < std::size(sources) ? &sources[type] : nullptr;
    // A `damageValue` of 10 and a multiplier of 1.5 make 15 on a boss, and 15 is also what gets
    // credited.
    const float damage = damageValue * (source && monster.isBossMonster ? source->bossMultiplier : 1);
    monster.Hitted(damage);
    if (source) source->credit(damage);
    SoundHit();
    // Has to follow `Hitted`, since the relics look at whether the monster is dead. It also runs
    // for shots with `noStateChange`.
    RunRelics(monster);
    if (noStateChange) return;
    RollStatuses();
    InflictStatuses(monster);
}

void DamageBase::RunRelics(Monster& monster) const {
    RelicManager& relics = *RelicManager::instance;
    const bool learned = relics.aiLearningCount > 0 && monster.dead;
    switch (thisWeaponDamageType) {
        case WeaponDamageType::Gun:
            if (learned) relics.AILearningAddGunDamage();
            break;
        case WeaponDamageType::Sniper:
            if (learned) relics.AILearningAddSniperDamage();
            break;
        case WeaponDamageType::TeslaTower:
        case WeaponDamageType::ElectronicPoint:
        case WeaponDamageType::TopLightning: MonsterHittedCheckElectronicTransformer(monster); break;
        default: break;
    }
}

void DamageBase::MonsterHittedCheckElectronicTransformer(Monster& monster) const {
    const RelicManager& relics = *RelicManager::instance;
    if (relics.electronicTransformerCount > 0 && Random::Chance(relics.electronicTransformerDizzinessChanceValue)) {
        monster.DizzinessByElectronic();
    }
}

void DamageBase::RollStatuses() {
    const States& states = *States::instance;
    // Flags are only ever raised here, so a piercing shot gathers statuses. At a chance of 0.2,
    // its third hit inflicts the status with a probability of 1 - 0.8 * 0.8 * 0.8, about 0.49.
    for (const StatusRoll& roll : statusRolls) {
        if (roll.family == thisWeaponType && Random::Chance(states.*roll.chance)) this->*roll.flag = true;
    }
}

void DamageBase::InflictStatuses(Monster& monster) const {
    if (slowDown) monster.SlowDown();
    if (frozen) monster.Frozen();
    if (onFire) monster.OnFire();
    if (poisoned) monster.Poisoned();
    if (stuned) monster.Stuned();
    if (bleeding) monster.Bleed();
    if (fragile) monster.Fragile();
}

void DamageBase::SoundHit() {
    const double now = Time::Now(Clock::Real);
    // The gap is kept for each shot on its own. After a hit at 1.00 s, one at 1.05 s is silent and
    // one at 1.13 s sounds again.
    if (!hitSound || now < silentUntil) return;
    silentUntil = now + hitSoundGap;
    AudioManager::instance->PlayClip(hitSound);
}

void DamageBase::HitShowing(Monster& monster, Ref<ItemPool> effects) {
    MonsterStateChange(monster);
    effects->TakeAt(monster.monsterPosFixed());
}

void DamageBase::MonsterPushed(Monster& monster) const {
    monster.Pushed(Normalized(monster.monsterPosFixed() - Position()));
}

// `moveDir` is not normalized, so its length counts: (0, 2) at `moveSpeed` 3 gives 6 units a
// second.
void DamageBase::MoveBase(float speedMultiplier) { rigibody->velocity = Vec2(moveDir) * moveSpeed * speedMultiplier; }

void DamageBase::TurnToward(Vec2 dir, float share) {
    // An unturned shot points up, which is 90 degrees, hence the offset.
    const Quat from = node->Rotation(), to = RotationZ(AngleOf(dir) - 90);
    // A quaternion and its negative are the same rotation; the sign picks the one that gives the
    // shorter way round. The blend is shorter than a unit, so it is normalized.
    node->SetRotation(glm::normalize(from * (1 - share) + to * share * Sign(glm::dot(from, to))));
}

void DamageBase::SetSize(float size) {
    bulletSize = size;
    node->SetLocalScale(size);
}
