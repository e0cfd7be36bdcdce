/*
 * Carries a hit on a monster from raw damage to its consequences. Hitted randomises the damage,
 * rolls for a crit, applies the relic boosts and takes the result from the life, then shows the
 * flash, shake, number and life bar. When life runs out, Dead runs once: the monster leaves the
 * manager's lists through Leave, loot is rolled for, and the sprite is cut loose to fade as a
 * corpse. MonsterDisapear uses the same exit without loot or death effects.
 */
#include "engine/anim/tween.h"
#include "engine/physics/body.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/run_holders.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/platform/steam_achievements.h"
#include "game/core/pools/pool_managers.h"
#include "game/core/presentation/floating_text.h"
#include "game/core/settings/game_options_manager.h"
#include "game/mining/chests/treasure_mineral.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/monsters/bosses/boss_frame.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/money/gold_flying.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/relics/relic_rainbow_manager.h"
#include "game/truck/shots/damage_base.h"
#include "game/ui_round/relics/relic_display_panel.h"
#include "game/world/level/level_map_data_so.h"

namespace {

constexpr float feedbackTime = 0.1f;
constexpr float corpseTime = 0.5f;
constexpr int bossNuggets = 40;

}  // namespace

// Ignored until `begun` is set. Life is taken first, then the execution check runs, then the death
// check, so a hit that brings the monster down to the anchor's threshold kills it in the same
// call. A raw 10 becomes 9 to 11, and a plain crit makes that 18 to 22 before the boosts.
void Monster::Hitted(float damageValue) {
    if (!begun) return;
    if (!isBossMonster) {
        onHitted = true;
        onHittedTimer = 0.175f;
    }
    float damage = Random::Real(0.9f, 1.1f) * damageValue;
    const float critChance = CritChance();
    // A chance of 1 or more is a certain crit, whatever the roll says.
    const bool crit = Random::Chance(critChance) || critChance >= 1;
    if (crit) {
        const RelicRainbowManager& rainbow = *RelicRainbowManager::instance;
        damage *= rainbow.shotPutBallCount > 0 ? 2 * rainbow.shotPutBallCritMultiplierValue : 2;
        FloatText(LocalisationSystem::GetLocalisedValue("crit"), Color::red);
    }
    damage = BoostedDamage(damage);
    lifeCurrent -= damage;
    ExecuteIfLow();

    HittedWhite();
    if (lifeCurrent <= 0) Dead();
    // After Dead the node is inactive, so a killed monster starts no shake; `shakedOver` keeps a
    // second shake from starting on top of a running one.
    if (shakedOver && node->Active()) Run(HittedShake());
    SpawnDamageValueTextEffect(damage, crit);
    ShowLife(lifePercent());
}

// The bonuses are added, not multiplied: the base 0.1 with the 0.05 blessing gives 0.15. A durian
// settles it at 1 before anything else is read.
float Monster::CritChance() const {
    if (TrinketDataManager::instance->durianCount > 0) return 1;
    const RelicManager& relics = *RelicManager::instance;
    const RelicRainbowManager& rainbow = *RelicRainbowManager::instance;
    float chance = 0.1f;
    if (relics.glovesCount > 0) chance += relics.glovesCritChance;
    if (rainbow.ironAxCount > 0) chance += rainbow.ironAxCritChanceValue;
    if (relics.gotVelunBless) chance += 0.05f;
    return chance;
}

// Not a pure calculation: the hammer's roll may stun the monster on the way, so call it once per
// hit. The factors multiply each other.
float Monster::BoostedDamage(float damage) {
    const RelicManager& relics = *RelicManager::instance;
    const RelicRainbowManager& rainbow = *RelicRainbowManager::instance;
    if (relics.telescopeCount > 0) {
        // One step for every two units beyond a distance of 3: at 9 units there are 3 steps, so
        // 0.1 a step gives 1.3 times the damage. Nearer than 3 the steps turn negative and weaken
        // the hit, and the floor of 0 keeps it from healing.
        const int steps = RoundToInt((distanceToTank - 3) * 0.5f);
        damage *= std::max(0.f, 1 + steps * relics.telescopeDamageAdditionalPercentValue);
    }
    if (relics.hammerCount > 0 && Random::Chance(relics.hammerStunChanceValue)) Stuned();
    if (fragile) damage *= 2;
    if (rainbow.gamingChairCount > 0 && GameManager::instance->thisGameState == GameState::TankMoving) {
        damage *= rainbow.gamingChairSpeedMultiplierValue;
    }
    if (relics.bestEmployeeAwardCount > 0) damage *= 1 + relics.bestEmployeeAwardAddValueFixed;
    return damage;
}

// Only sets life to zero; the death itself is left to the check that follows in Hitted.
void Monster::ExecuteIfLow() {
    const RelicManager& relics = *RelicManager::instance;
    if (relics.anchorCount <= 0 || lifePercent() > relics.anchorKillPercent) return;
    lifeCurrent = 0;
    FloatText(LocalisationSystem::GetLocalisedValue("execute"));
    Spawn("Prefab/effects/anchorKillEffect", monsterPosFixed());
}

void Monster::FloatText(std::string_view text, Color color) const {
    TextEffect::Show(text, Position())->SetColor(color);
}

void Monster::SpawnDamageValueTextEffect(float damageValue, bool isCrit) {
    const int shown = RoundToInt(damageValue);
    // Damage that rounds to zero, such as 0.4, shows no number, though it has been taken from the
    // life.
    if (shown == 0 || !GameOptionsManager::instance->showDamageText) return;
    SingleNumEffect::Show(std::to_string(shown), Position() + Random::InSquare(1), isCrit ? Color::red : Color::white)
        ->SetSize(isCrit ? 1 : 0.65f);
}

void Monster::HittedWhite() {
    // The flag is only cleared when the node is active, as the test stops at the first condition.
    // Hits during a flash neither restart nor prolong it.
    if (!node->Active() || !std::exchange(canBeHittedWhite, false)) return;
    monsterSpriteRenderer->material = monsterMatHittedWhite;
    After(feedbackTime, &Monster::HittedWhiteBack);
}

void Monster::HittedWhiteBack() {
    canBeHittedWhite = true;
    // A dead monster's sprite is already the corpse, and keeps the material it died with.
    if (!dead) monsterSpriteRenderer->material = monsterMatOriginal;
}

Routine Monster::HittedShake() {
    if (dead) co_return;
    ShakeRotation(monsterSpriteRenderer, feedbackTime, 30, 10, 40);
    shakedOver = false;
    co_await Seconds(feedbackTime);
    shakedOver = true;
}

void Monster::Dead() {
    // Several hits may land after life has run out; only the first gets past this line, so loot
    // and kill events come once.
    if (std::exchange(dead, true)) return;
    Leave();
    DropLoot();
    MonsterDeadSpriteRendererEffect();
    MonsterStuffObjectPoolManager::monsterDeadEffectPool->TakeAt(monsterPosFixed());
    AudioManager::instance->PlayClip(Random::Pick(MonsterManager::instance->deathCries));
    if (GameManager::instance->currentLevelMapData()->noMining) DropExperiencePoint();
    if (auto achievements = SteamAchievements::instance) achievements->KillMonsterEvent();
    if (isBossMonster) BossFightSmoke::DestroySmoke();
}

void Monster::MonsterDisapear() {
    if (Live()) Leave();
}

// The manager is told first, and may end the whole wave inside this call, which for a killed
// monster is before DropLoot runs.
void Monster::Leave() {
    MonsterManager::instance->MonsterDead(this);
    SetActive(false);
    node->DestroyAfter(0.1f);
    ShowLife(0);
}

// The rolls are independent, so one death can drop several things or nothing.
void Monster::DropLoot() {
    const RelicManager& relics = *RelicManager::instance;
    const LabsDataTemporary& labs = *LabsDataTemporary::instance;
    if (relics.coinsCollectorCount > 0 && Random::Chance(relics.coinsCollectorChance)) {
        Spawn<GoldFlying>("Prefab/goldFlying", Position())->thisFlyingBeginDir =
            GoldFlying::FlyingBeginDirEnum::HorizontalToTruck;
        if (const auto bar = RelicDisplayPanel::instance) bar->RelicContainerShakeFast("coinsCollectorCount");
    }
    if (Random::Chance(labs.monsterResearchDiamondDropChance)) {
        const auto nugget = Spawn<MineralSingle>("Prefab/mineralSingle", Position());
        nugget->SetTypeToDiamond();
    }
    if (labs.monsterResearchRelicDropChance > 0 && Random::Chance(labs.monsterResearchRelicDropChance)) {
        Spawn<TreasureMineral>("Prefab/treasureMinerals/TreasureMineral_relic", Position())->useGravity = true;
    }
    if (isBossMonster) DropBossLoot();
    if (relics.bodyBombCount > 0 && Random::Chance(relics.bodyBombPercentValue)) {
        // The bomb deals a fifth of full life: 10 for a monster with 50.
        Spawn<DamageBase>("Bullets/bodyBomb", Position())->SetDamageValue(0.2f * lifeMax);
    }
}

void Monster::DropBossLoot() {
    for (int i = 0; i < bossNuggets; ++i) {
        const auto nugget = ObjectPoolManager::mineralSinglePool->TakeAt<MineralSingle>(Position() + Axis::up);
        nugget->SetRandomType();
        const Vec2 upward{Random::Spread(1), Random::Value() * 0.5f};
        nugget->Get<Body>()->velocity = Normalized(upward) * (Random::Int(10, 20) * 0.75f);
    }
    Spawn<TreasureMineral>("Prefab/treasureMinerals/treasureMineralDropFromBoss_bluePrint", Position() + Axis::up)
        ->DropFromBoss();
}

void Monster::DropExperiencePoint() {
    // The chance is set at spawning to one over the number of copies, so a monster split into 4
    // still yields one point on average.
    if (Random::Chance(experienceDropChance)) Spawn("Prefab/playerExperiencePoint", Position());
}

void Monster::MonsterDeadSpriteRendererEffect() {
    Node& corpse = *monsterSpriteRenderer->node;
    corpse.SetPosition(Position());
    // Detached because the monster's node is destroyed after 0.1 seconds, while the corpse needs
    // `corpseTime` to fade; as a child it would vanish with it.
    corpse.SetParent({});
    corpse.SetActive(true);
    for (auto part : corpse.GetAllInChildren<SpriteRenderer>()) TweenFade(part, 0, corpseTime);
    TweenScale(&corpse, corpse.LocalScale() * 1.25f, corpseTime);
    corpse.DestroyAfter(corpseTime);
}
