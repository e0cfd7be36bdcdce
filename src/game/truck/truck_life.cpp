/*
 * Keeps the truck's life and shield and redraws the bar whenever they change. A hit is first
 * reduced by relic and upgrade, then drawn from the energy shield, and what remains comes off the
 * life; the number, screen mask, relics and statistics follow. The maximum is rebuilt by
 * `LoadData` from the upgrade, trinket and truck data, and `UpdateSlider` is the way to apply a
 * new one, since it also rescales the current life and lays out the ticks again.
 */
#include "game/truck/truck_life.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/audio_object_pool_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/core/levels/run_holders.h"
#include "game/core/pools/pool_managers.h"
#include "game/core/presentation/floating_text.h"
#include "game/core/records/round_data_manager.h"
#include "game/core/settings/debug_manager.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/money/gold_flying.h"
#include "game/progression/relics/relic_manager.h"
#include "game/truck/truck_manager.h"
#include "game/ui_round/effects/effect_canvas.h"
#include "game/ui_round/relics/relic_display_panel.h"

COMPONENT(TruckLife, Component,
          FIELDS(tankLifeMax, tankLifeCurrent, lifeSliderBG, lifeSliderValue, energyShieldObject, separaterPrefab,
                 separaterList, dead, energyShieldValue, truckRepairedTime, truckShieldObject, temporaryShield),
          OPERATIONS(Hitted, UpdateSlider, RestoreFullLife, BuyRepair));

namespace {
constexpr float lifePerWaterMelon = 20;
constexpr float lifePerTick = 5;
/// Black would vanish in its ink outline and against the night.
constexpr Color hitTextColor = Color::Hex(0xff5d73);
}  // namespace

void TruckLife::OnEnable() {
    // Filling up first makes the share 1, so life is still full after `UpdateSlider` has loaded a
    // new maximum.
    tankLifeCurrent = tankLifeMax;
    UpdateSlider();
}

// Starts again from the upgrade value, so repeated calls do not pile up. With a base of 100, two
// water melons and a multiplier of 1.5, the round data is told 140 and the maximum becomes 210. If
// a manager is absent, its share is left out; without `DataManager` the old maximum stands.
void TruckLife::LoadData() {
    if (!DataManager::instance) return;
    tankLifeMax = DataManager::instance->truckLifeMaxValue;
    if (!TrinketDataManager::instance) return;
    tankLifeMax += lifePerWaterMelon * TrinketDataManager::instance->waterMelonCount;
    if (RoundDataManager::instance) RoundDataManager::instance->UpdateTruckLifeMaxValue(TruncateToInt(tankLifeMax));
    if (TruckManager::instance) tankLifeMax *= TruckManager::instance->currentTruckSelf->lifeMultiplier;
}

void TruckLife::HittedByMonster(float damageValue, Vec3 damagePos) {
    const bool inWave = MonsterManager::instance->thisMonsterState != MonsterManager::MonstersState::NoMonsters;
    if (inWave) Hitted(damageValue, damagePos);
}

void TruckLife::Hitted(float damageValue, Vec3 damagePos) {
    if (GameManager::instance->thisGameState == GameState::BackToSpace) return;
    AudioObjectPoolManager::instance->truckHittedAudioPool.PlayAt(Position());
    ObjectPoolManager::truckHittedEffectPool->TakeAt(damagePos);
    // An invincible truck still gives the sound and the impact effect, but nothing below happens.
    if (DebugManager::instance->truckInvincible) return;

    float damage = Reduced(damageValue);
    // The order matters: the shield pays for the reduced damage. A hit of 10 with reductions of
    // 0.2 and 0.25 comes to 6, and a shield of 4 leaves 2 for the life.
    damage -= AbsorbedByEnergyShield(damage);
    // Clamping at zero is what makes the exact comparison on the next line reliable.
    tankLifeCurrent = std::max(0.f, tankLifeCurrent - damage);
    if (tankLifeCurrent == 0) Dead();

    UpdateLifeSlider();
    SpawnDamageValueTextEffect(damage, damagePos);
    EffectCanvas::instance->SpawnTruckHittedEffectMask();
    RunHitRelics(damagePos);
    if (GameManager::instance->InTutorial()) return;
    RoundDataManager::instance->TruckHittedTimePlusOne();
    // `Dead` may have run above and switched `truckShieldObject` off, so the wave is spawned on it
    // only while the truck lives.
    if (!dead) Spawn("Effects/truckHittedWaveEffectPrefab", damagePos, truckShieldObject);
}

float TruckLife::Reduced(float damage) const {
    const RelicManager& relics = *RelicManager::instance;
    const DataManager& upgrades = *DataManager::instance;
    // The two reductions multiply instead of adding up. The floor at zero keeps a value above 1
    // from turning damage into healing.
    if (relics.ironShieldCount > 0) damage *= std::max(0.f, 1 - relics.ironShieldValue);
    if (upgrades.truckDamageReduceLevel > 0) damage *= std::max(0.f, 1 - upgrades.truckDamageReduceValue);
    return damage;
}

// Returns the part the shield takes. A shield of 3 hit for 5 returns 3 and breaks; the caller
// charges the other 2 to the life. The break sound plays only on the hit that empties it.
float TruckLife::AbsorbedByEnergyShield(float damage) {
    if (energyShieldValue <= 0) return 0;
    const float absorbed = std::min(energyShieldValue, damage);
    energyShieldValue -= absorbed;
    if (energyShieldValue <= 0) {
        TemporaryShieldDisappear();
        AudioManager::instance->PlayClip("Audio/Truck/shieldBreak");
    }
    return absorbed;
}

void TruckLife::SpawnDamageValueTextEffect(float damage, Vec3 damagePos) const {
    // Puts the number 2.5 units from the truck's centre towards the hit, however far away the hit
    // was.
    const Vec3 position = Position() + Normalized(damagePos - Position()) * 2.5f;
    SingleNumEffect::Show(FormatNumber(damage, "0.#"), position, hitTextColor)->SetSize(0.5f);
}

void TruckLife::RunHitRelics(Vec3 damagePos) const {
    RelicManager& relics = *RelicManager::instance;
    if (relics.compensationCount > 0 && Random::Chance(relics.compensationPercentValue)) {
        const Vec3 position = damagePos + Normalized(damagePos - Position()) * 0.5f;
        Spawn<GoldFlying>("Prefab/goldFlying", position)->thisFlyingBeginDir =
            GoldFlying::FlyingBeginDirEnum::VerticalToTruck;
        if (const auto bar = RelicDisplayPanel::instance) bar->RelicContainerShakeFast("compensationCount");
    }
    // Runs after the life was lowered, so the hit that takes it below half already counts.
    if (relics.insuranceCount > 0 && lifePercent() < 0.5f && relics.insuranceActive) relics.InsuranceGot();
}

void TruckLife::Dead() {
    // Later hits also find the life at zero; the exchange lets the destruction run just once.
    if (std::exchange(dead, true)) return;
    GameManager::instance->TruckDestroyed();
    Spawn("Effects/truckShieldDestroyedEffect", Position());
    truckShieldObject->SetActive(false);
}

void TruckLife::UpdateSlider() {
    // Taken before `LoadData` replaces the maximum. 80 of 100 becomes 96 when the maximum rises to
    // 120.
    const float share = lifePercent();
    LoadData();
    tankLifeCurrent = share * tankLifeMax;
    InitSeparaters();
    UpdateLifeSlider();
}

void TruckLife::RestoreFullLife() {
    tankLifeCurrent = tankLifeMax;
    UpdateSlider();
}

void TruckLife::BuyRepair() {
    const float repaired = DataManager::instance->truckRepairEfficiencyValue * tankLifeMax;
    tankLifeCurrent = std::min(tankLifeMax, tankLifeCurrent + repaired);
    UpdateLifeSlider();
    ++truckRepairedTime;
    RoundDataManager::instance->TruckRepairTimePlusOne();
}

void TruckLife::NewWave() {
    if (!DebugManager::instance->newWaveTruckStoreFullLife) return;
    tankLifeCurrent = tankLifeMax;
    UpdateLifeSlider();
}

void TruckLife::NewWaveEnergyShieldRecharge() {
    if (RelicManager::instance->energyShieldCount <= 0) return;
    // Sets the charge afresh, so what was left from the wave before is not added.
    energyShieldValue = RelicManager::instance->energyShieldPercentValue * tankLifeMax;
    UpdateLifeSlider();
    TemporaryShieldShow();
}

void TruckLife::TankDestroyed() {
    if (lifeSliderBG) lifeSliderBG->Destroy();
}

// The width grows from 1 at a maximum of 10, through 5.5 at 60, to 10 at 110, and stays there.
float TruckLife::BarWidth() const { return 1 + 9 * Clamp01((tankLifeMax - 10) / 100); }

/// The background is widened and not scaled, so that its round ends keep their shape.
void TruckLife::UpdateLifeSliderBG() {
    constexpr float rim = 0.07f;
    if (lifeSliderBG) lifeSliderBG->Get<SpriteRenderer>()->size.x = BarWidth() + 2 * rim;
}

void TruckLife::InitSeparaters() {
    UpdateLifeSliderBG();
    // The old ticks must go first, as both their number and their places depend on the maximum.
    for (Ref<Node> tick : std::exchange(separaterList, {})) tick->Destroy();
    // One tick per 5 life: a maximum of 12 gives two, at 5 and 10. Positions run from minus half
    // to plus half of the bar's width.
    for (int k = 1; k <= FloorToInt(tankLifeMax / lifePerTick); ++k) {
        const Ref<Node> tick = Clone(separaterPrefab, separaterPrefab->Parent());
        tick->SetLocalPosition({(Clamp01(lifePerTick * k / tankLifeMax) - 0.5f) * BarWidth(), 0, 0});
        tick->SetActive(true);
        separaterList.push_back(tick);
    }
}

void TruckLife::UpdateLifeSlider() {
    // Keeps the divisions below away from zero.
    if (tankLifeMax <= 0) tankLifeMax = 1;
    lifeSliderValue->SetLocalScale({lifePercent() * BarWidth(), 1, 1});
    // Scaling works about the centre, so the bar is moved left by half of what is missing. At half
    // life a bar 4 wide is scaled to 2 and centred on -1, which leaves its left end at -2.
    lifeSliderValue->SetLocalPosition({(lifePercent() - 1) * 0.5f * BarWidth(), 0, 0});
    energyShieldObject->SetLocalScale({Clamp01(energyShieldValue / tankLifeMax), 1, 1});
}
