/*
 * Sizes, builds and draws what surrounds the truck: its shield, the iron rings and spikes that
 * relics add, the wave of a hit, and the half rings that mark ranges. SpawnShields takes its scale
 * from the shield's sprite, so SetShield has to run first. Both spawners drop what they made
 * before and build it anew from the relic counts, so they can be called again after a count
 * changes.
 */
#include "game/truck/body/shields.h"

#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/levels/data_manager.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/truck/miner_truck.h"
#include "game/truck/truck_life.h"

COMPONENT(TrunkShield, Component, FIELDS(shieldSize, shieldSpriteRenderer));
COMPONENT(TruckHittedWaveEffect, Component);
COMPONENT(IronShieldDisplayer, Component, FIELDS(shieldPrefab, shieldList));
COMPONENT(TruckSpikesRoot, Component, FIELDS(spikePrefab, spikesList));
COMPONENT(TruckRangeManager, Component, FIELDS(rangeLine, baseRangeLine, baseRadius));
COMPONENT(NearByTruckBuff, Component, FIELDS(rangeLine, rangeRadius));

namespace {

/// The radius that the shields' sprites are drawn for.
constexpr float drawnRadius = 3;

void ShowHalfRing(LineRenderer& line, float radius, float firstAngle = 0) {
    constexpr int points = 20;
    // Dividing by points - 1 puts the last point exactly 180 degrees after the first, which closes
    // the half ring.
    for (int i = 0; i < points; ++i) line.SetPoint(i, DirectionOf(firstAngle + 180.f * i / (points - 1)) * radius);
    line.SetActive(true);
}

}  // namespace

// The shield absorbs nothing itself; the full damage goes on to the truck's life.
void TrunkShield::TruckShieldHitted(float damageValue, Vec3 pos) { TruckLife::instance->Hitted(damageValue, pos); }

void TrunkShield::SetShield(float size) {
    shieldSize = size;
    Get<CircleCollider>()->SetRadius(size);
    // The collider takes the size as its radius, but the sprite needs a ratio: size 4.5 gives
    // scale 1.5.
    shieldSpriteRenderer->node->SetLocalScale(size / drawnRadius);
}

// Size and radius stay as SetShield left them, so ShowShield has nothing to restore.
void TrunkShield::HideShield() { shieldSpriteRenderer->SetActive(false); }

void TrunkShield::ShowShield() { shieldSpriteRenderer->SetActive(true); }

void TruckHittedWaveEffect::OnStart() {
    node->Move(Normalized(MinerTruck::Where() - Position()) * 0.5f);
    node->SetLocalScale(0.1f);
    TweenScale(node, 0.6f, 0.5f);
    TweenFade(node, 0, 1);
    // The node goes when its fade ends, at 1 s.
    node->DestroyAfter(1);
}

void IronShieldDisplayer::SpawnShields() {
    // The exchange empties the list first, so it never holds destroyed rings.
    for (Ref<SpriteRenderer> ring : std::exchange(shieldList, {})) ring->node->DestroyNow();
    // Slightly larger than the shield: scale 1 gives rings of 1.2, all the same size.
    const float scale = TrunkShield::instance->shieldSpriteRenderer->node->LocalScale().x + 0.2f;
    for (int i = 0; i < RelicManager::instance->ironShieldCount; ++i) {
        const auto ring = shieldList.emplace_back(Clone(shieldPrefab, shieldPrefab->node->Parent()));
        ring->color = Color::black;
        ring->node->SetLocalScale(scale);
        ring->SetActive(true);
    }
}

void TruckSpikesRoot::SpawnSpikes() {
    for (Ref<Node> spike : std::exchange(spikesList, {})) spike->DestroyNow();
    // No relic gives 5 spikes, 45 degrees apart; two give 9, 22.5 degrees apart and at scale 0.9.
    // Starting from 5 also keeps count - 1 below from being zero.
    const int held = RelicManager::instance->truckSpikesCount, count = 2 * held + 5;
    for (int i = 0; i < count; ++i) {
        const Vec3 outward = DirectionOf(180 - 180.f * i / (count - 1));
        const auto spike = spikesList.emplace_back(Clone(spikePrefab, node));
        spike->SetLocalScale(0.2f * held + 0.5f);
        spike->SetLocalPosition(outward * 2.85f);
        spike->SetUp(outward);
        spike->SetActive(true);
    }
}

void TruckRangeManager::ShowRange() {
    const float radius = MonsterManager::instance->truckRange;
    ShowHalfRing(*rangeLine, radius);
    // A base of 0 means not yet known, so the first range shown becomes the one that later ranges
    // are compared with.
    if (baseRadius == 0) baseRadius = radius;
    if (radius != baseRadius) ShowHalfRing(*baseRangeLine, baseRadius);
}

void TruckRangeManager::HideRange() { rangeLine->SetActive(false); }

void NearByTruckBuff::OnStart() {
    rangeRadius = DataManager::instance->truckNearbyBuffValue;
    ShowHalfRing(*rangeLine, rangeRadius, 180);
    // Must follow ShowHalfRing, which switches the line on whether the buff works or not.
    rangeLine->SetActive(MinerTruck::instance->nearbyTruckBuffWorks);
}
