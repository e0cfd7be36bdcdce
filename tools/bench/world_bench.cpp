/*
 * Times two costs of the tile world with Google Benchmark: streaming in the next chunks on the way
 * down, and a fixed step in a revealed world. Both go through StartRun, which drives the game
 * until the chunk manager's singleton exists and its ground is solid. Restarts and set-up stay
 * outside the timed parts.
 */
#include <benchmark/benchmark.h>

#include "engine/base/settings.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"
#include "game/core/landing/planet_landing_ship.h"
#include "game/mining/robot/miner_robot.h"
#include "game/world/tiles/tile_single.h"
#include "game/world/tiles/tiles_grid_chunk.h"
#include "game/world/tiles/tiles_grid_chunk_manager.h"
#include "playtest/driver.h"

namespace {

/// Starts a run on the deepest planet and waits for its ground.
TilesGridChunkManager& StartRun(Driver& game) {
    game.options.scene = "Space";
    game.Restart();
    Service<Settings>().SetInt("LevelIndex", 3);
    GameManager::instance->GoToPlanetScene();
    // The instance is tested first, so a null one counts as not ready instead of being
    // dereferenced.
    game.Until([] { return TilesGridChunkManager::instance && TilesGridChunkManager::instance->surfaceSolid; });
    return *TilesGridChunkManager::instance;
}

/// One streaming step downward: five new chunks are created, linked and started.
void BM_ShowChunks(benchmark::State& state) {
    Driver game;
    int row = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The depth below runs from y = -15 to -125 and wraps, so row 13 gives -25. Restarting at
        // each remainder of 0 keeps a descent from repeating depths already streamed; 120
        // iterations make ten descents.
        if (row % 12 == 0) StartRun(game);
        const Vec2 position(0, -15 - 10 * (row++ % 12));
        state.ResumeTiming();

        TilesGridChunkManager::instance->StreamAround(position);
        Service<Scene>().StartPending();
    }
    state.counters["chunks"] = std::ranges::count_if(TilesGridChunkManager::instance->chunkList,
                                                     [](Ref<TilesGridChunk> chunk) { return chunk->spawned; });
}
BENCHMARK(BM_ShowChunks)->Unit(benchmark::kMillisecond)->Iterations(120);

/// One fixed step of a run with 25 chunks shown, every tile of them revealed, and no monsters.
void BM_WorldStep(benchmark::State& state) {
    Driver game;
    TilesGridChunkManager& world = StartRun(game);
    PlanetLandingShip::instance->LandingCompleted();
    MinerRobot::instance->SetPosition({0, -35, 0});
    game.Frames(1);
    int tiles = 0;
    for (Ref<TilesGridChunk> chunk : world.showingChunkList) {
        for (Ref<TileSingle> tile : chunk->tilesList) tile->ShowTile();
        tiles += chunk->tilesList.size();
    }
    game.Wait(1);

    for (auto _ : state) {
        // These are called directly, so the figure covers the OnStep handlers and physics rather
        // than a whole driven frame.
        Service<Scene>().RunSteps(Handler::OnStep);
        Service<Physics>().Step();
    }
    state.counters["tiles"] = tiles;
}
BENCHMARK(BM_WorldStep)->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace
