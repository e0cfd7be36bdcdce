#pragma once

#include <span>

#include "engine/scene/component.h"

class TileSingle;

/// A square of tiles, which it creates when first shown. Inside it, x runs to the right and y upward.
class TilesGridChunk : public Component {
public:
    using Tiles = std::vector<Ref<TileSingle>>;
    static constexpr int side = 10;

    int X = 0;
    int Y = 0;
    std::vector<Ref<TilesGridChunk>> arroundingChunkList;
    bool spawned = false;
    Tiles tilesList;  ///< Column by column. Broken tiles leave dead entries, here and in the border lists.
    // Whether the tiles are linked to those of that neighbour. The other four sides are the neighbours' task.
    bool mergeRight = false, mergeDown = false, mergeTopRight = false, mergeBottomRight = false;
    Tiles rightTiles, leftTiles, bottomTiles, topTiles;
    Ref<TileSingle> topRightTile, topLeftTile, bottomRightTile, bottomLeftTile;
    float diamondMineralPercent = 0;  ///< The chance, from 0 to 1, that an ordinary tile holds diamonds.
    float goldMineralPercent = 0;
    bool isBottomChunk = false, isLeftChunk = false, isRightChunk = false;

    void SetXY(int x, int y);
    void AddArroungingChunk(Ref<TilesGridChunk> chunk);
    /// Empty outside the chunk, and for a broken tile.
    Ref<TileSingle> GetTileSingleByXY(int x, int y) const;
    /// Whether the cell (x, y), counted from this chunk's corner and lying just outside it, is in a chunk whose tiles
    /// are not linked to these yet: rock that has not been made. False beyond the world's edges.
    bool AwaitsNeighbourAt(int x, int y) const;

    /// Creates the tiles, unless it has before.
    void Show();
    /// Reveals the surface row, if it lies in this chunk.
    void ShowFirstLayer();

    // Each links two chunks once, as soon as both are shown.
    void CheckMergeRight();
    void CheckMergeDown();
    void CheckMergeTopRight();
    void CheckMergeBottomRight();

    /// Gives `center` those tiles as neighbours. If one of them is already dug away, `center` is revealed instead.
    static void AddTileSingleArroundingTiles(Ref<TileSingle> center, std::span<const Ref<TileSingle>> tiles);
    /// Gives each tile of a border the up to three that it touches in the border facing it, be they rows or columns.
    static void MergeTwoRowTiles(std::span<const Ref<TileSingle>> border, std::span<const Ref<TileSingle>> facing);

private:
    void CreateTiles();
    void LinkTiles();
    void MergeRight();
    void MergeDown();
    void MergeTopRight();
    void MergeBottomRight();
    /// The neighbour to merge with now, if there is one; `merged` stays false while it has to be waited for.
    Ref<TilesGridChunk> BeginMerge(bool& merged, int right, int down) const;
};
