#pragma once

#include "engine/scene/component.h"

class LevelMapDataSO;
class TilesGridChunk;

/// Holds the current level, lays its underground out in chunks, and keeps the 5 x 5 chunks around the robot shown.
/// Columns run from -chunkCountHalf to chunkCountHalf - 1, rows from 0 at the surface downward.
class TilesGridChunkManager : public Component {
public:
    static inline Ref<TilesGridChunkManager> instance;

    Ref<TilesGridChunk> chunkPrefab;  ///< Its parent is the grid's root.
    std::vector<Ref<TilesGridChunk>> chunkList;
    Ref<TilesGridChunk> currentStandingChunk;
    std::vector<Ref<TilesGridChunk>> showingChunkList;
    Ref<LevelMapDataSO> currentLevelMapDataSO;  ///< Set before the camera and the game flow start.
    int chunkCountHalf = 0;
    int chunkCountDepth = 0;
    int bigRoomsCount = 0;
    int smallRoomsCount = 0;
    float tileLifeMin = 0;
    float tileLifeMax = 0;
    float stoneLayerValue = 0;
    float airLayerValue = 0;
    int worldEdgeLeft = 0;
    int worldEdgeRight = 0;
    float chackingTimer = 0;  ///< Seconds since the world was generated.
    /// False for the run's first second or so, while there is no ground to stand on or to dig.
    bool surfaceSolid = false;

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnLateFrame() override;

    void LoadMapData();
    void InitChunks();
    /// Empty outside the grid.
    Ref<TilesGridChunk> GetChunkByXY(int x, int y) const;
    /// The life of an ordinary tile in that row of chunks.
    float GetTileLifeByY(int Y) const;
    /// Shows the chunks around that point and hides the others. Does nothing for a point below or beside the grid.
    void StreamAround(Vec2 position);

private:
    void AddChunk(int x, int y);
};
