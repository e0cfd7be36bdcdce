#pragma once

#include "engine/base/settings.h"
#include "game/core/flow/game_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/world/level/level_map_data_so.h"
#include "game/world/level/noise_map_reader.h"
#include "game/world/tiles/tile_single.h"
#include "game/world/tiles/tiles_grid_chunk.h"
#include "game/world/tiles/tiles_grid_chunk_manager.h"
#include "support/game_test.h"

/// A run whose ship is still in the air.
class PlanetTest : public GameTest {
protected:
    using Type = TileSingle::TileTypeEnum;

    static TilesGridChunkManager& Grid() { return *TilesGridChunkManager::instance; }
    static NoiseMapReader& Map() { return *NoiseMapReader::instance; }
    static LevelMapDataSO& Level() { return *Grid().currentLevelMapDataSO; }

    /// The tile whose left edge is at x, in that row below the surface.
    static Ref<TileSingle> At(int x, int row) {
        const int column = FloorToInt(x / 10.0);
        return Grid().GetChunkByXY(column, row / 10)->GetTileSingleByXY(x - column * 10, 9 - row % 10);
    }

    void Generate(int level) {
        Start("Space");
        Service<Settings>().SetInt("LevelIndex", level);
        GameManager::instance->GoToPlanetScene();
        ASSERT_TRUE(UntilScene("Planet"));
        ASSERT_TRUE(Until([] { return Map().initWorld; }));
        ASSERT_EQ(Level().Name(), "level_" + std::to_string(level));
    }

    /// The first planet with nothing but bare earth, until `shape` changes the generator's map.
    void StartOnEarth(const std::function<void()>& shape = [] {}) {
        Generate(0);
        Map().globalValues.Fill(0, 0, Map().worldWidth, Map().worldHeight, 0.5f);
        Map().hardMineralPointsList = Map().flowerPointsList = Map().bombPointsList = Map().mazePointsList = {};
        for (Ref<TilesGridChunk> chunk : Grid().chunkList) chunk->goldMineralPercent = chunk->diamondMineralPercent = 0;
        shape();
        ASSERT_TRUE(Until([] { return Grid().surfaceSolid; }));
    }

    /// The generator's cell of the tile At(x, row).
    static Vec2 Cell(int x, int row) { return Vec2(x + Map().worldWidth / 2, row); }
    static void Fill(int x, int row, int columns, int rows, float value) {
        Map().globalValues.Fill(x + Map().worldWidth / 2, row, columns, rows, value);
    }
    static void Break(int x, int row) {
        At(x, row)->ShowTile();
        At(x, row)->Digged(1000);
    }
};
