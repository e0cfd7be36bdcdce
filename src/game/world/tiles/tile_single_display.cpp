/*
 * Chooses and draws the sprite of a tile from the neighbours that still stand. Requests from
 * UpdateDisplay, or the node being enabled, lead after a short delay to UpdateDisplayDelay, which
 * first fills the eight neighbour flags, then turns them into a shape, then picks sprite, order,
 * brightness, scale and mirroring. The flags stay as they were found until the next such update,
 * and CrossEmptyTileCount, GrowGrass and the tile's damage bonus read them in between. Cracks and
 * shaking are asked for directly and do not touch the shape.
 */
#include "game/world/tiles/tile_single_display.h"

#include "engine/anim/tween.h"
#include "engine/base/noise.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/mining/robot/miner_robot.h"
#include "game/world/tiles/texture_manager.h"
#include "game/world/tiles/tile_single.h"
#include "game/world/tiles/tiles_grid_chunk.h"

COMPONENT(TileSingleDisplay, Component,
          FIELDS(thisTileType, tileSpriteRenderer, leftTile, rightTile, topTile, bottomTile, topLeft, topRight,
                 bottomLeft, bottomRight, crackList, burned, growGrass, drillTypeCEasyDigEffect));

namespace {

using enum TileSingleDisplay::TileType;
using enum TileSingle::TileTypeEnum;
using Textures = TextureManager;

constexpr int tileOrder = -10;
constexpr int fogOrder = -8;  ///< The fog laps over the tiles beside it.
constexpr float spriteScale = pixelsPerUnit / 16;

/// By the sides that have a neighbour: left 8, right 4, top 2, bottom 1.
constexpr std::array shapeBySides{singleSingle, singleTop, singleBottom, bridge_TB, singleLeft,  LeftTop,
                                  LeftBottom,   LeftMid,   singleRight,  RightTop,  RightBottom, RightMid,
                                  bridge_LR,    MidTop,    MidBottom,    MidMid};

/// By the corners that lack one: top left 8, top right 4, bottom left 2, bottom right 1.
constexpr std::array shapeByOpenCorners{AllDark,  In_TL,      In_TR,      IN_BL_BR,      In_BL,    IN_TR_BR,
                                        IN_TR_BL, MidMidShow, In_BR,      IN_TL_BR,      IN_TL_BL, MidMidShow,
                                        IN_TL_TR, MidMidShow, MidMidShow, IN_TL_TR_BL_BR};

// Member pointers keep the table constant while the sprites themselves are looked up in the
// current planet's TextureManager at drawing time. A shape without a stone sprite of its own falls
// back on stoneMidTopSprite.
struct ShapeSprites {
    Ref<Sprite> Textures::*earth;
    Ref<Sprite> Textures::*stone = &Textures::stoneMidTopSprite;
};

/// In the order of the shapes.
constexpr ShapeSprites spritesByShape[] = {
    {&Textures::earthLeftTopSprite, &Textures::stoneLeftTopSprite},
    {&Textures::earthMidTopSprite},
    {&Textures::earthRightTopSprite, &Textures::stoneRightTopSprite},
    {&Textures::earthLeftMidSprite, &Textures::stoneLeftMidSprite},
    {&Textures::earthMidMidSprite, &Textures::stoneMidMidSprite},
    {&Textures::earthRightMidSprite, &Textures::stoneRightMidSprite},
    {&Textures::earthLeftBottomSprite, &Textures::stoneLeftBottomSprite},
    {&Textures::earthMidBottomSprite, &Textures::stoneMidBottomSprite},
    {&Textures::earthRightBottomSprite, &Textures::stoneRightBottomSprite},
    {&Textures::earthMidMidSprite, &Textures::earthMidMidSprite},
    {&Textures::earthMidTopSprite},
    {&Textures::earthInBottomRightSprite},
    {&Textures::earthInBottomLeftSprite},
    {&Textures::earthInTopRightSprite},
    {&Textures::earthInTopLeftSprite},
    {&Textures::earthIn_TL_TR},
    {&Textures::earthIn_TL_BR},
    {&Textures::earthIn_TL_BL},
    {&Textures::earthIn_TR_BR},
    {&Textures::earthIn_TR_BL},
    {&Textures::earthIn_BL_BR},
    {&Textures::earthIn_TL_TR_BL_BR},
    {&Textures::earthSingleBottom},
    {&Textures::earthSingleLeft},
    {&Textures::earthSingleRight},
    {&Textures::earthSingleTop},
    {&Textures::earthSingleSingle},
    {&Textures::earthBridgeLR},
    {&Textures::earthBridgeTB},
};
// Checks the number of rows, not their order: a new shape needs its row at the same place as in
// TileType.
static_assert(std::size(spritesByShape) == size_t(bridge_TB) + 1);

/// A number that varies from tile to tile, so that looks can vary without touching the game's random source.
int Quirk(const TileSingle& tile) { return TruncateToInt(GradientNoise(tile.xPos + 0.37f, tile.yPos + 0.61f) * 1e6f); }

}  // namespace

void TileSingleDisplay::OnCreate() { tile = Get<TileSingle>(); }

void TileSingleDisplay::OnEnable() { After(0.5f, &TileSingleDisplay::UpdateDisplayDelay, Clock::Real); }

// Only the first request at a given Time::Now() sets the timer; the others find lastRequest equal
// and do nothing. The starting value of -1 lets the very first one through.
void TileSingleDisplay::UpdateDisplay() {
    // A new tile is asked eight times at once.
    if (std::exchange(lastRequest, Time::Now()) != Time::Now()) After(0.1f, &TileSingleDisplay::UpdateDisplayDelay);
}

void TileSingleDisplay::UpdateDisplayDelay() {
    UpdateTileType();
    SpawnTileSpriteRenderer();
}

void TileSingleDisplay::UpdateTileType() {
    FindNeighbours();
    thisTileType = Shape();
}

void TileSingleDisplay::FindNeighbours() {
    // Indexed by offset plus one, row first and from the bottom up: a neighbour at (1, -1) sets
    // flags[0][2], bottomRight. The middle is the tile itself and has no flag, so nothing may
    // write there.
    bool* const flags[3][3] = {
        {&bottomLeft, &bottomTile, &bottomRight}, {&leftTile, nullptr, &rightTile}, {&topLeft, &topTile, &topRight}};
    leftTile = rightTile = topTile = bottomTile = topLeft = topRight = bottomLeft = bottomRight = false;
    const Vec3 center = Position();
    for (Ref<TileSingle> other : tile->arroundingTiles) {
        if (!Stands(other)) continue;
        const Vec3 offset = other->Position() - center;
        *flags[RoundToInt(offset.y) + 1][RoundToInt(offset.x) + 1] = true;
    }

    if (!tile->currentTilesGridChunk) return;  // A strip tile has all its neighbours linked.
    const TilesGridChunk& chunk = *tile->currentTilesGridChunk;
    if (chunk.isBottomChunk && tile->localYPos == 0) bottomLeft = bottomTile = bottomRight = true;
    if (chunk.isLeftChunk && tile->localXPos == 0) topLeft = leftTile = bottomLeft = true;
    if (chunk.isRightChunk && tile->localXPos == chunk.side - 1) topRight = rightTile = bottomRight = true;
    // Rock that is not made yet is rock all the same, or the edge of what is shown would be drawn as a wall.
    for (int up = -1; up <= 1; ++up) {
        // The loops also pass over the tile's own cell, which has no flag, so AwaitsNeighbourAt
        // has to answer false for it.
        for (int right = -1; right <= 1; ++right) {
            if (chunk.AwaitsNeighbourAt(tile->localXPos + right, tile->localYPos + up))
                *flags[up + 1][right + 1] = true;
        }
    }
}

TileSingleDisplay::TileType TileSingleDisplay::Shape() const {
    // With left, right and bottom standing and the top open the index is 8 + 4 + 1 = 13, MidTop.
    // Only 15, all four sides, goes on to the corners, where a missing top left alone gives 8,
    // In_BR.
    const TileType bySides = shapeBySides[leftTile * 8 + rightTile * 4 + topTile * 2 + bottomTile];
    if (bySides != MidMid) return bySides;
    const TileType byCorners = shapeByOpenCorners[!topLeft * 8 + !topRight * 4 + !bottomLeft * 2 + !bottomRight];
    // A hidden tile does not show an inner corner; it stays MidMid, which for earth is the same
    // sprite as the fog.
    return tile->showing || byCorners == AllDark ? byCorners : MidMid;
}

void TileSingleDisplay::SpawnTileSpriteRenderer() {
    if (!tileSpriteRenderer) {
        tileSpriteRenderer = NewNode("tile", node)->Add<SpriteRenderer>();
        PlantSurface();
    }
    SpriteRenderer& renderer = *tileSpriteRenderer;
    renderer.sprite = ChooseSprite();
    const bool fog = renderer.sprite == Textures::instance->earthMidMidSprite;
    renderer.order = fog ? fogOrder : tileOrder;
    // The fog is the dark itself: shaded, it would show where the deep rows begin and where the shown chunks end.
    const float brightness = fog ? 1 : burned ? 0.85f : tile->yPos < -9 ? 0.8f : 1;
    renderer.color = {brightness, brightness, brightness};
    renderer.node->SetLocalScale(SpriteScale());
    // Mirroring breaks up the pattern of long floors, ceilings and fog.
    const bool level = leftTile && rightTile && (!topTile || !bottomTile) && !tile->Is(Stone);
    // Quirk depends on position alone, so a tile draws the same number at every redraw; the two
    // flips use different parts of it.
    renderer.flipX = (fog || level) && Quirk(*tile) % 2;
    renderer.flipY = fog && Quirk(*tile) / 2 % 2;
    tile->tileSpriteRenderer->SetActive(false);

    const MinerRobot& robot = *MinerRobot::instance;
    // The two open sides are the same condition that doubles damage in DamageTaken, so the two
    // must change together. Gold must be showing, or the effect would give away hidden ore.
    if ((robot.drillTypeC && CrossEmptyTileCount() >= 2) || (robot.pickaxeTypeB && tile->showing && tile->Is(Gold))) {
        drillTypeCEasyDigEffect->SetActive(true);
    }
}

Ref<Sprite> TileSingleDisplay::ChooseSprite() const {
    const Textures& textures = *Textures::instance;
    if (tile->isMazeStone) return textures.mazeStoneSprite;
    // Comes before the type, so a bomb or flower closed in on all eight sides looks like plain
    // fog.
    if (thisTileType == AllDark) return textures.earthMidMidSprite;
    const ShapeSprites& shaped = spritesByShape[size_t(thisTileType)];
    switch (tile->thisTileTypeEnum) {
        case HardMineral: return textures.hardMineralSprite;
        case Bomb: return textures.bombSprite;
        case Flower: return textures.flowerSprite;
        case Stone: return textures.*shaped.stone;
        default: return textures.*shaped.earth;
    }
}

float TileSingleDisplay::SpriteScale() const {
    if (tile->Is(HardMineral) || tile->Is(Bomb) || tile->Is(Flower)) return spriteScale;
    const Textures& textures = *Textures::instance;
    // Enclosed ordinary stone is drawn with earth's fog sprite and so takes earth's scale.
    const bool stone = tile->Is(Stone) && thisTileType != AllDark;
    return spriteScale * (stone ? textures.stoneScaleMultiplier : textures.earthScaleMultiplier);
}

void TileSingleDisplay::PlantSurface() {
    if (tile->yPos != 0 || tile->Is(Stone)) return;
    constexpr size_t sparseness = 3;
    const std::vector<Ref<Sprite>>& plants = Textures::instance->currentGroundAssetPattern->surfacePlants;
    // Four plants give 13 outcomes, of which 4 plant something. The + 1 keeps the divisor above
    // zero for an empty list, and the unsigned arithmetic keeps a negative Quirk in range.
    const size_t pick = Quirk(*tile) / 2 % (plants.size() * sparseness + 1);
    if (pick < plants.size()) Spawn<SpriteRenderer>("Prefab/surfacePlant", node)->sprite = plants[pick];
}

void TileSingleDisplay::UpdateCracks(float percent) {
    if (tile->Is(Air) || tile->Is(Bomb) || tile->Is(Flower)) return;
    constexpr int mostCracks = 5;
    // At 0.4 of its life a tile has 3 cracks. The share can exceed 1 for stone, which gives a
    // negative target; ssize keeps the comparison signed, so the loop then adds nothing.
    while (std::ssize(crackList) < RoundToInt((1 - percent) * mostCracks)) {
        crackList.push_back(Spawn("Prefab/tileCrackB", node));
        crackList.back()->SetLocalAngle(Random::Int(0, 360));
    }
}

void TileSingleDisplay::Shake() {
    if (tileSpriteRenderer) ShakeRotation(tileSpriteRenderer, 0.15f, 30, 20, 20);
    After(0.2f, &TileSingleDisplay::ShakeOver);
}

void TileSingleDisplay::ShakeOver() {
    if (tileSpriteRenderer) tileSpriteRenderer->node->SetLocalAngle(0);
}

void TileSingleDisplay::GrowGrass() {
    // canGrowGrass ensures that openSides below is not empty for Random::Pick. A closed tile
    // returns without setting the flag and can be asked again.
    if (growGrass || !canGrowGrass()) return;
    growGrass = true;
    std::vector<Vec3> openSides;
    if (!topTile) openSides.push_back(Axis::up);
    if (!bottomTile) openSides.push_back(Axis::down);
    if (!leftTile) openSides.push_back(Axis::left);
    if (!rightTile) openSides.push_back(Axis::right);
    const Vec3 side = Random::Pick(openSides);

    const Ref<Node> grass = Spawn("Prefab/tileGrass", Position() + side * 0.5f, node);
    grass->SetUp(side);
    const Ref<SpriteRenderer> blades = grass->GetInChildren<SpriteRenderer>();
    blades->color = Color::clear;
    TweenColor(blades, Color::white, 0.5f);
}
