#pragma once

#include "engine/assets/resources.h"

class Sprite;

// clang-format off
/// The tile sprites of a ground: each one's name in the pattern, and in the TextureManager.
#define GROUND_SPRITES(SPRITE) \
    SPRITE(earthTopLeft,       earthLeftTopSprite) \
    SPRITE(earthTopMid,        earthMidTopSprite) \
    SPRITE(earthTopRight,      earthRightTopSprite) \
    SPRITE(earthMidLeft,       earthLeftMidSprite) \
    SPRITE(earthMidMid,        earthMidMidSprite) \
    SPRITE(earthMidRight,      earthRightMidSprite) \
    SPRITE(earthBottomLeft,    earthLeftBottomSprite) \
    SPRITE(earthBottomMid,     earthMidBottomSprite) \
    SPRITE(earthBottomRight,   earthRightBottomSprite) \
    SPRITE(earthInTopLeft,     earthInTopLeftSprite) \
    SPRITE(earthInTopRight,    earthInTopRightSprite) \
    SPRITE(earthInBottomLeft,  earthInBottomLeftSprite) \
    SPRITE(earthInBottomRight, earthInBottomRightSprite) \
    SPRITE(earthInTLTR,        earthIn_TL_TR) \
    SPRITE(earthInTLBR,        earthIn_TL_BR) \
    SPRITE(earthInTLBL,        earthIn_TL_BL) \
    SPRITE(earthInTRBR,        earthIn_TR_BR) \
    SPRITE(earthInTRBL,        earthIn_TR_BL) \
    SPRITE(earthInBLBR,        earthIn_BL_BR) \
    SPRITE(earthInTLTRBLBR,    earthIn_TL_TR_BL_BR) \
    SPRITE(earthSingleBottom,  earthSingleBottom) \
    SPRITE(earthSingleLeft,    earthSingleLeft) \
    SPRITE(earthSingleRight,   earthSingleRight) \
    SPRITE(earthSingleTop,     earthSingleTop) \
    SPRITE(earthSingleSingle,  earthSingleSingle) \
    SPRITE(earthBridgeLR,      earthBridgeLR) \
    SPRITE(earthBridgeTB,      earthBridgeTB) \
    SPRITE(stoneTopLeft,       stoneLeftTopSprite) \
    SPRITE(stoneTopMid,        stoneMidTopSprite) \
    SPRITE(stoneTopRight,      stoneRightTopSprite) \
    SPRITE(stoneMidLeft,       stoneLeftMidSprite) \
    SPRITE(stoneMidMid,        stoneMidMidSprite) \
    SPRITE(stoneMidRight,      stoneRightMidSprite) \
    SPRITE(stoneBottomLeft,    stoneLeftBottomSprite) \
    SPRITE(stoneBottomMid,     stoneMidBottomSprite) \
    SPRITE(stoneBottomRight,   stoneRightBottomSprite)
// clang-format on

/// The look of one planet's ground. `earthMidMid` is the fog over unexplored rock.
class GroundAssetPatternSO : public Resource {
public:
#define DECLARE_SPRITE(inPattern, inManager) Ref<Sprite> inPattern;
    GROUND_SPRITES(DECLARE_SPRITE)
#undef DECLARE_SPRITE
    float earthScaleMultiplier = 1;
    float stoneScaleMultiplier = 1;

    Color rubbleColor;  ///< Of the chips that a breaking tile throws.
    std::vector<Ref<Sprite>> surfacePlants;
    Ref<Sprite> farSurface;  ///< Stands in for the surface row where no chunk is shown.
    Ref<Sprite> cliff;       ///< Closes the world at its sides.
};
