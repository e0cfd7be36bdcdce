/*
 * Picks the ground theme of the scene's planet when the component is created and copies its
 * sprites and scales into this manager, where the tile display reads them through the static
 * instance.
 */
#include "game/world/tiles/texture_manager.h"

#include <fmt/core.h>

#include "engine/render/sprite.h"
#include "game/world/level/level_map_data_so.h"

#define IN_MANAGER(inPattern, inManager) inManager,
COMPONENT(TextureManager, Component,
          FIELDS(levelIndex, GROUND_SPRITES(IN_MANAGER) hardMineralSprite, bombSprite, flowerSprite, mazeStoneSprite,
                 earthScaleMultiplier, stoneScaleMultiplier, currentGroundAssetPattern));

void TextureManager::OnCreate() {
    constexpr std::array grounds{"blue", "vol", "ice", "sand", "wood", "wolf"};
    instance = this;
    levelIndex = LevelMapDataSO::PlanetOfScene();
    // The index is both the number and the position in grounds, so 2 loads
    // groundAssetPattern_02_ice; at() throws for an index outside 0 to 5.
    currentGroundAssetPattern = Load<GroundAssetPatternSO>(
        fmt::format("GroundAssetPatternSO/groundAssetPattern_{:02}_{}", levelIndex, grounds.at(levelIndex)));
    LoadPattern();
}

void TextureManager::LoadPattern() {
    const GroundAssetPatternSO& pattern = *currentGroundAssetPattern;
#define COPY_SPRITE(inPattern, inManager) inManager = pattern.inPattern;
    GROUND_SPRITES(COPY_SPRITE)
    earthScaleMultiplier = pattern.earthScaleMultiplier;
    stoneScaleMultiplier = pattern.stoneScaleMultiplier;
}
