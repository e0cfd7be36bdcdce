/*
 * Grows grass on exposed tunnel walls over time and gives each tuft its picture. GrassGrowManager
 * gathers the walls that are still bare at intervals and asks a share of them to grow; a tuft
 * picks its sprite from the way it is turned when it starts.
 */
#include "game/world/tiles/grass.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/world/tiles/tile_single_display.h"

COMPONENT(TileGrass, Component,
          FIELDS(thisGrassType, bottomGrassSprite, topGrassSprite, bottonGrassFlowerSprite, grassSpriteRenderer));
COMPONENT(GrassGrowManager, Component, FIELDS(exposedTilesRoot, growTimer), OPERATIONS(GrassGrow));

void TileGrass::OnStart() {
    // True when turned more than 120 degrees from upright. A tuft on a side wall has an up.y near
    // 0 and keeps its set type.
    const bool hangsFromCeiling = node->Up().y < -0.5f;
    if (hangsFromCeiling) thisGrassType = GrassType::Top;
    RendererGrass();
}

void TileGrass::RendererGrass() {
    if (thisGrassType == GrassType::Top) {
        grassSpriteRenderer->sprite = topGrassSprite;
    } else {
        grassSpriteRenderer->sprite = Random::Chance(0.1f) ? bottonGrassFlowerSprite : bottomGrassSprite;
    }
}

void GrassGrowManager::OnStep() {
    constexpr float growInterval = 7;
    growTimer += Time::Delta();
    if (growTimer <= growInterval) return;
    growTimer = 0;
    GrassGrow();
}

void GrassGrowManager::GrassGrow() {
    std::vector<Ref<TileSingleDisplay>> bare = exposedTilesRoot->GetAllInChildren<TileSingleDisplay>();
    std::erase_if(bare, [](Ref<TileSingleDisplay> wall) {
        // Walls above y = -1, next to the surface, stay bare.
        return wall->growGrass || wall->Position().y > -1 || !wall->canGrowGrass();
    });
    constexpr float share = 0.15f;
    // Rounded up, so 10 bare walls give 2 picks and a single one still gives 1. With none the loop
    // does not run and Pick never sees an empty list. A wall may be picked twice.
    for (int left = CeilToInt(share * bare.size()); left > 0; --left) Random::Pick(bare)->GrowGrass();
}
