/*
 * Implements the area-attack telegraph, the helpers that bosses call, and the dust under the
 * truck. A display is shaped first by ShowBox or ShowCircle, and DamagePoint later turns the
 * warning into a live area. From then on OnTriggerEnter can pass damage to the truck's shield. The
 * boss helpers tolerate a missing animator or achievements object, and the smoke is reached
 * through a single shared instance.
 */
#include "game/monsters/bosses/boss_frame.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/platform/steam_achievements.h"
#include "game/truck/body/shields.h"

COMPONENT(BossAttackRangeDisplay, Component,
          FIELDS(line, attackArea, attackAreaBox, attackAreaCircle, warningArea, lastTime),
          OPERATIONS(DamagePoint, BoxTest, CircleTest));
COMPONENT(BossFightSmoke, Component);
COMPONENT(BossMonster, Monster, FIELDS(bossTimer, animator));

namespace {

constexpr float lifetime = 10;
constexpr float areaDamage = 5, tutorialAreaDamage = 100;
constexpr float smokeSettles = 5;

}  // namespace

Ref<BossAttackRangeDisplay> BossAttackRangeDisplay::Box(Vec3 pos, Vec2 size, Ref<Node> parent) {
    const auto display = Spawn<BossAttackRangeDisplay>("Prefab/bossAttackRangeDisplay", pos, parent);
    display->SetPos(pos);
    display->ShowBox(pos, Vec3(size, 1));
    return display;
}

// Takes the caller's own reference and clears it, so a later test of it reads as no display.
void BossAttackRangeDisplay::Discard(Ref<BossAttackRangeDisplay>& display) {
    if (display) display->node->Destroy();
    display = {};
}

void BossAttackRangeDisplay::Replace(Ref<BossAttackRangeDisplay>& display, Vec3 pos, Vec2 size) {
    Discard(display);
    display = Box(pos, size);
}

// A limit for displays whose attack never comes; DamagePoint normally schedules an earlier end.
void BossAttackRangeDisplay::OnCreate() { node->DestroyAfter(lifetime); }

// Corners are relative to the display's centre: a 4 by 2 box runs from -2 to 2 and from -1 to 1.
// The fifth point repeats the first to close the outline. The damage area is sized and selected
// here, but stays as it is until DamagePoint switches it on.
void BossAttackRangeDisplay::ShowBox(Vec3, Vec3 size) {
    const Vec3 half = size / 2.f;
    line->points = {
        {-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}, {-half.x, -half.y, 0}};
    attackAreaBox->node->SetLocalScale({size.x, size.y, 1});
    if (warningArea) warningArea->node->SetLocalScale({size.x, size.y, 1});
    attackArea = attackAreaBox;
}

void BossAttackRangeDisplay::ShowCircle(Vec3, float radius) {
    constexpr int sides = 19;
    // Cleared first, so no points of an earlier outline remain.
    line->points.clear();
    // Nineteen sides take twenty points; the last falls at 360 degrees, on top of the first.
    for (int i = 0; i <= sides; ++i) line->SetPoint(i, DirectionOf(i * 360.f / sides) * radius);
}

// Swaps the faint warning for the damage area and starts the countdown to removal. A caller that
// wants another duration must set lastTime beforehand, since it is read here.
void BossAttackRangeDisplay::DamagePoint() {
    if (attackArea) attackArea->SetActive(true);
    if (warningArea) warningArea->SetActive(false);
    AudioManager::instance->PlayClip("Audio/Boss/areaStrike", 0.8f);
    node->DestroyAfter(lastTime);
}

void BossAttackRangeDisplay::OnTriggerEnter(Collider& other) {
    const auto shield = other.Get<TrunkShield>();
    // While the area is still switched off the display is just a warning, so touching it costs
    // nothing.
    if (!shield || !attackArea || !attackArea->node->Active()) return;
    shield->TruckShieldHitted(SceneName() == "Open" ? tutorialAreaDamage : areaDamage);
}

void BossMonster::BeginFight(std::string_view roar) {
    SpawnBossCloud();
    SpawnBossFightSmoke();
    AudioManager::instance->PlayClip("Audio/Warning/boss");
    AudioManager::instance->PlayClip(roar);
}

void BossMonster::Trigger(std::string_view trigger) const {
    // Without an animator the call does nothing, so a boss can run its cycle unanimated.
    if (animator) animator->Trigger(trigger);
}

void BossMonster::SetParameter(std::string_view parameter, float value) const {
    if (animator) animator->Set(parameter, value);
}

// Takes the achievement as a member function pointer, so each boss names its own event. The death
// cry plays even when there is no achievements object to tell.
void BossMonster::Report(void (SteamAchievements::*kill)()) {
    AudioManager::instance->PlayClip("Audio/Boss/death");
    if (const auto achievements = SteamAchievements::instance) ((*achievements).*kill)();
}

void BossFightSmoke::OnStep() {
    const Vec3 truck = Monster::TruckPosition();
    // Height is held at 0, so the dust stays on the ground even when the truck's own height
    // changes.
    SetPosition({truck.x, 0, truck.z});
}

void BossFightSmoke::DestroySmoke() {
    // The shared reference is emptied before anything else, so a second call finds nothing and the
    // settling dust is not stopped twice.
    const auto smoke = std::exchange(instance, {});
    if (!smoke) return;
    if (const auto dust = smoke->GetInChildren<ParticleSystem>()) dust->Stop();
    // Stopping ends new particles; the delay gives those already in the air time to fade before
    // the node goes.
    smoke->node->DestroyAfter(smokeSettles);
}
