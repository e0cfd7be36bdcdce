/*
 * Names the fields of a ground pattern, taking the tile sprites from the shared GROUND_SPRITES
 * list.
 */
#include "game/world/level/ground_asset_pattern_so.h"

#include "engine/render/sprite.h"

#define IN_PATTERN(inPattern, inManager) inPattern,
DATA_ASSET(GroundAssetPatternSO, Resource,
           FIELDS(GROUND_SPRITES(IN_PATTERN) earthScaleMultiplier, stoneScaleMultiplier, rubbleColor, surfacePlants,
                  farSurface, cliff));
