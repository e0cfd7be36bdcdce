#pragma once

#include "engine/scene/component.h"
#include "game/world/level/ground_asset_pattern_so.h"

/// The tile sprites of this scene's planet.
class TextureManager : public Component {
public:
    static inline Ref<TextureManager> instance;

    int levelIndex = 0;
#define DECLARE_SPRITE(inPattern, inManager) Ref<Sprite> inManager;
    GROUND_SPRITES(DECLARE_SPRITE)
#undef DECLARE_SPRITE
    // These four are the same on every planet.
    Ref<Sprite> hardMineralSprite, bombSprite, flowerSprite, mazeStoneSprite;
    float earthScaleMultiplier = 1;
    float stoneScaleMultiplier = 1;
    Ref<GroundAssetPatternSO> currentGroundAssetPattern;

    void OnCreate() override;
    void LoadPattern();
};
