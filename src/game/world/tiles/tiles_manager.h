#pragma once

#include "engine/scene/component.h"

class TileSingle;
class TilesChunk;

/// What happens around a tile that opens: its neighbours are revealed, air pockets flood, and it is counted.
/// It also lays out and streams the earlier underground, a row of TilesChunk, once SpawnChunks is called.
class TilesManager : public Component {
public:
    static inline Ref<TilesManager> instance;

    Ref<Node> exposedTileSinglesRoot;  ///< The parent of every revealed tile.
    int tilesDestroyedCount = 0;

    // The row of chunks.
    Ref<TileSingle> tileSinglePrefab;
    Ref<TilesChunk> tilesChunkPrefab;
    std::vector<Ref<TilesChunk>> chunkList;
    Ref<TilesChunk> currentStandingTilesChunk;  ///< The one the robot is over.
    int currentChunkIndex = 0;
    std::vector<Ref<TilesChunk>> showingChunkList;  ///< Within one of the current chunk, left to right.
    int chunksCount = 0;

    void OnCreate() override { instance = this; }

    /// Reveals the tile's neighbours. From an air tile, the pocket then opens ring by ring.
    void ExplorationTile(Ref<TileSingle> tile);
    /// Removes a tile that has broken.
    void DestroyTile(Ref<TileSingle> tile);
    void TileDestroyedDropCoin(Vec3 position);

    /// Plans the row and lays its chunks out, empty; they fill as the robot comes near.
    void SpawnChunks();
    /// Shows the chunks around the robot, fills the new ones and stitches their edges.
    void OnLateFrame() override;
    void MergeChunks(Ref<TilesChunk> left, Ref<TilesChunk> right);
    static void MergeTwoList(const std::vector<Ref<TileSingle>>& listA, const std::vector<Ref<TileSingle>>& listB);
    /// None outside the list.
    static Ref<TileSingle> GetTileByIndex(const std::vector<Ref<TileSingle>>& list, int index);
    void FindTile(Ref<TileSingle> tile);
    void OnShowingChunkListChange();

private:
    Routine ExplorationAirTile(std::vector<Ref<TileSingle>> ring);
};
