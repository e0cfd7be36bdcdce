#pragma once

#include "engine/scene/component.h"
#include "game/world/rooms/room_stuff.h"

class SpriteRenderer;
class TileSingle;

// The earlier underground: one row of chunks, 24 tiles wide and 12 to 30 deep, that fill themselves with tiles the
// first time the robot comes near. TilesManager lays the row out and streams it.

class TilesChunk : public Component {
public:
    enum class ChunkTypeEnum { Normal, BigRoom, SmallRoom };

    /// Column by column: index = row + chunkHeight × (column + widthHalf).
    std::vector<Ref<TileSingle>> tileList;
    Ref<TileSingle> tileSinglePrefab;
    Ref<Node> tilesRoot;  ///< The parent of the tiles not yet revealed.
    Ref<SpriteRenderer> groundBG, bottomBG;
    std::vector<Ref<TileSingle>> leftTiles, rightTiles;
    std::vector<Ref<TileSingle>> airTileList, bottomTilesList, midStoneTilesList, diamondsTilesList, goldTilesList,
        smallRoomTilesList;
    bool spawnedTiles = false;
    bool mergeRight = false;  ///< The edge to the right neighbour is stitched.
    bool showTilesRoot = true;
    int chunkIndex = 0;
    int chunkHeight = 12;
    int leftChunkHeight = 0, rightChunkHeight = 0;  ///< 0 at the ends of the row.
    float goldTilesPercent = 0, diamondTilesPercent = 0;
    int midStoneTilesCount = 0, airTilesCount = 0, smallRoomCount = 0;
    int widthHalf = 12;
    ChunkTypeEnum thisChunkTypeEnum = ChunkTypeEnum::Normal;

    void GenerateTiles();
    void EmptyTiles();
    /// None outside the chunk.
    Ref<TileSingle> GetTileByIndex(int index) const;
    Ref<TileSingle> GetTileAt(int column, int row) const;
    void ShowTilesRoot();
    void HideTilesRoot();
    void SetChunkBackground();

    // For trying the chunk out by hand.
    void FindRandomTile();
    void DestroyRandomTile();
    void FindAllTiles();

private:
    void DrawFigures();
    void LayTiles();
    void LinkTiles();
    void RenderTiles();
    void RevealTop();
    void SeedClusters(int count, std::vector<Ref<TileSingle>>& grown);
    void GrowCluster(int steps, std::vector<Ref<TileSingle>>& grown, bool air);
    void HollowOut(Ref<TileSingle> tile);
    void CarveRooms();
    void Furnish(Vec3 place, RoomStuff::RoomType type);
};

/// One chunk's entry in the plan of the row.
class ChunkData : public Component {
public:
    int chunkIndex = 0;
    int chunkHeight = 0;  ///< In rows.
    TilesChunk::ChunkTypeEnum thisChunkType = TilesChunk::ChunkTypeEnum::Normal;
};

/// Decides which chunks of the row hold a big room, which small rooms, and how deep each one is.
class TilesTypeManager : public Component {
public:
    static inline Ref<TilesTypeManager> instance;

    /// Big rooms need a chunk between them: more than a third of the row cannot be big rooms.
    int bigRoomsChunkCount = 1, smallRoomsChunkCount = 1, normalRoomsCount = 1;
    int chunksCount = 0;
    Ref<ChunkData> chunkDataPrefab;
    std::vector<Ref<ChunkData>> chunkDataList, normalChunkDataList, bigRoomChunkDataList, smallRoomChunkDataList;

    void OnCreate() override { instance = this; }

    void SpawnChunkDataList();

private:
    void DrawRooms(std::vector<Ref<ChunkData>>& chosen, int count, TilesChunk::ChunkTypeEnum type);
};
