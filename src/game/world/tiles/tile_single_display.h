#pragma once

#include "engine/scene/component.h"

class Sprite;
class SpriteRenderer;
class TileSingle;

/// Draws the tile on its node, in the shape that fits the neighbours it has left, with its cracks and plants.
class TileSingleDisplay : public Component {
public:
    // clang-format off
    enum class TileType {
        // Named by its place in a block of earth.
        LeftTop, MidTop, RightTop, LeftMid, MidMid, RightMid, LeftBottom, MidBottom, RightBottom,
        AllDark, MidMidShow,
        // One diagonal neighbour is missing; named by the corner opposite.
        In_BR, In_BL, In_TR, In_TL,
        // Named by the missing diagonal neighbours.
        IN_TL_TR, IN_TL_BR, IN_TL_BL, IN_TR_BR, IN_TR_BL, IN_BL_BR, IN_TL_TR_BL_BR,
        // The end of a spur, a lone tile, and a wall one tile thick.
        singleBottom, singleLeft, singleRight, singleTop, singleSingle, bridge_LR, bridge_TB
    };
    // clang-format on

    TileType thisTileType = TileType::LeftTop;
    Ref<SpriteRenderer> tileSpriteRenderer;  ///< Made when the first shape is chosen.
    // Which neighbours stood when the shape was chosen. The world's sides and bottom count as standing.
    bool leftTile = false, rightTile = false, topTile = false, bottomTile = false;
    bool topLeft = false, topRight = false, bottomLeft = false, bottomRight = false;
    std::vector<Ref<Node>> crackList;
    bool burned = false;
    bool growGrass = false;  ///< It has its tuft.
    Ref<Node> drillTypeCEasyDigEffect;

    void OnCreate() override;
    void OnEnable() override;

    /// Chooses shape and sprite again in a moment.
    void UpdateDisplay();
    void UpdateDisplayDelay();
    void UpdateTileType();
    void SpawnTileSpriteRenderer();

    /// Adds cracks to match that share of life left.
    void UpdateCracks(float percent);
    void Shake();
    void ShakeOver();
    void Burned() { burned = true; }

    /// How many of its four sides are open.
    int CrossEmptyTileCount() const { return !leftTile + !rightTile + !topTile + !bottomTile; }
    bool canGrowGrass() const { return CrossEmptyTileCount() > 0; }
    /// Sprouts a tuft on one of its open sides, once.
    void GrowGrass();

private:
    void FindNeighbours();
    TileType Shape() const;
    Ref<Sprite> ChooseSprite() const;
    float SpriteScale() const;
    void PlantSurface();

    Ref<TileSingle> tile;
    double lastRequest = -1;
};
