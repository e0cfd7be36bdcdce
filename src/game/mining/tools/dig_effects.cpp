/*
 * Runs the effects that blows spawn. The wave and the type C square also damage tiles, the one as
 * it touches them and the other once at its start, while the rest only draw. Whoever spawns an
 * effect passes in its direction, tiles, size or damage.
 */
#include "game/mining/tools/dig_effects.h"

#include "engine/physics/queries.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/presentation/floating_text.h"
#include "game/world/tiles/tile_single.h"
#include "game/world/tiles/tiles_manager.h"

COMPONENT(BoxShakeWave, Component, FIELDS(shakeDir, shakeTime, shakeInterval, shakeWaveRoot), OPERATIONS(Shake));
COMPONENT(DigHeightLightEffect, Component, FIELDS(lightValueCurve, timer, value, spriteRenderer));
COMPONENT(MiningShakeEffect, Component, FIELDS(lineRenderer, shakeEffectPrefab));
COMPONENT(MiningToolImpactAreaDisplay, Component, FIELDS(areaLineRenderer, fill));
COMPONENT(ImpactTypeCBoxAreaShakeEffect, Component, FIELDS(damageValue));

namespace {

// With the default life of 6 × 0.2 = 1.2 seconds, a wave travels about 6 units.
constexpr float waveSpeed = 5;

void Graze(Ref<TileSingle> tile) {
    tile->Digged(0.1f);
    TilesManager::instance->ExplorationTile(tile);
}

}  // namespace

void BoxShakeWave::SetDir(Vec3 dir) {
    // Multiplying by an axis keeps the sign and drops the other parts: (-3, 2, 0) becomes (-3, 0,
    // 0), then (-1, 0, 0).
    shakeDir = Normalized(dir * (std::abs(dir.x) > std::abs(dir.y) ? Axis::right : Axis::up));
    shakeWaveRoot->SetRight(shakeDir);
}

void BoxShakeWave::OnStep() { node->Move(shakeDir * Time::step * waveSpeed); }

void BoxShakeWave::OnTriggerEnter(Collider& other) {
    if (const auto tile = other.Get<TileSingle>()) Graze(tile);
}

void BoxShakeWave::Shake() { std::ranges::for_each(OverlapBox<TileSingle>(Position(), Vec2(0.5f)), Graze); }

void DigHeightLightEffect::OnCreate() {
    spriteRenderer = GetInChildren<SpriteRenderer>();
    node->DestroyAfter(0.5f);
}

void DigHeightLightEffect::OnStep() {
    timer += Time::step;
    // The curve is read in seconds, not as a share of the life, so only its first half second is
    // seen.
    value = lightValueCurve.Evaluate(timer);
    spriteRenderer->color = Color::white.WithAlpha(value);
}

void MiningShakeEffect::OnStart() {
    node->DestroyAfter(0.25f);
    TextEffect::Show(LocalisationSystem::GetLocalisedValue("shake"), Position())->SetColor(Color::red);
}

void MiningShakeEffect::SetTargetTileList(const std::vector<Ref<TileSingle>>& tileSingleList) {
    lineRenderer->points.clear();
    for (Ref<TileSingle> tile : tileSingleList) {
        if (!tile) continue;
        const Ref<Node> mark = Clone(shakeEffectPrefab, node);
        mark->SetPosition(tile->Position());
        mark->SetActive(true);
        // Points are offsets from this node: with the node at (2, 0), a tile at (3, 1) gives (1,
        // 1). The closing zero point therefore ends the line at the node itself.
        lineRenderer->points.push_back(tile->Position() - Position());
    }
    lineRenderer->points.emplace_back(0);
}

void MiningToolImpactAreaDisplay::ShowArea(float width, float height) {
    const float x = width / 2, y = height / 2;
    // The first corner comes again at the end to close the outline. SetArea's 6 by 4 gives corners
    // at x ±3 and y ±2.
    areaLineRenderer->points = {{x, y, 0}, {x, -y, 0}, {-x, -y, 0}, {-x, y, 0}, {x, y, 0}};
    fill->size = {width, height};
}

void ImpactTypeCBoxAreaShakeEffect::OnStart() {
    // `damageValue` must be set before OnStart, as the blow is dealt here and not repeated.
    for (Ref<TileSingle> tile : OverlapBox<TileSingle>(Position(), Vec2(width))) tile->Digged(damageValue);
    node->DestroyAfter(0.4f);
}
