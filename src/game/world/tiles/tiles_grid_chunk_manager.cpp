/*
 * Builds the grid of empty chunks from the level's data, then fills, shows and hides them as the
 * robot moves. OnStart copies the level's values and lays out the grid; OnLateFrame waits for the
 * noise map and then passes the robot's position to StreamAround. A chunk gets its tiles on its
 * first showing and keeps them while hidden. The order of chunkList is shared by InitChunks, which
 * fills it, and GetChunkByXY, which computes an index into it.
 */
#include "game/world/tiles/tiles_grid_chunk_manager.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "game/mining/robot/miner_robot.h"
#include "game/monsters/waves/monsters_map_data_so.h"
#include "game/world/level/level_map_data_so.h"
#include "game/world/level/noise_map_reader.h"
#include "game/world/tiles/tiles_grid_chunk.h"

// It starts before the camera and the game flow, which read the level.
COMPONENT(TilesGridChunkManager, Component,
          FIELDS(chunkPrefab, chunkList, currentStandingChunk, showingChunkList, currentLevelMapDataSO, chunkCountHalf,
                 chunkCountDepth, bigRoomsCount, smallRoomsCount, tileLifeMin, tileLifeMax, stoneLayerValue,
                 airLayerValue, worldEdgeLeft, worldEdgeRight, chackingTimer, surfaceSolid),
          ORDER(-520));

namespace {

constexpr int side = TilesGridChunk::side;

/// The chunk, its neighbours and theirs.
std::vector<Ref<TilesGridChunk>> ChunksAround(Ref<TilesGridChunk> center) {
    // A copy, so that adding the centre leaves the chunk's own list alone. The centre reaches the
    // result as a neighbour of its neighbours. Away from the edges this gives 25 chunks, in a
    // corner of a large grid 9.
    std::vector<Ref<TilesGridChunk>> near = center->arroundingChunkList, wanted;
    near.push_back(center);
    for (Ref<TilesGridChunk> chunk : near) {
        for (Ref<TilesGridChunk> next : chunk->arroundingChunkList) {
            if (!std::ranges::count(wanted, next)) wanted.push_back(next);
        }
    }
    return wanted;
}

}  // namespace

void TilesGridChunkManager::OnStart() {
    // Must come first: InitChunks needs the chunk counts, and AddChunk the mineral richness of the
    // level.
    LoadMapData();
    InitChunks();
    worldEdgeLeft = -side * chunkCountHalf;
    worldEdgeRight = side * chunkCountHalf;
}

void TilesGridChunkManager::OnLateFrame() {
    // Tiles read their mineral values from the noise map when they are created, so no chunk may be
    // filled before it is ready.
    if (!NoiseMapReader::instance->initWorld) return;
    chackingTimer += Time::Delta();
    if (chackingTimer >= 1) StreamAround(MinerRobot::instance->Position());
}

void TilesGridChunkManager::LoadMapData() {
    const Ref<LevelMapDataSO> chosen = LevelMapDataSO::Chosen();
    chosen->monstersMapDataSO->Init();
    chosen->InitWaveTypeMapList();

    // The monster and wave setup above uses the chosen level, but the layout values below come
    // from the scene's.
    currentLevelMapDataSO = LevelMapDataSO::OfScene();
    const LevelMapDataSO& level = *currentLevelMapDataSO;
    chunkCountHalf = level.chunkCountHalf;
    chunkCountDepth = level.chunkCountDepth;
    bigRoomsCount = level.bigRoomsCount;
    smallRoomsCount = level.smallRoomsCount;
    tileLifeMin = level.tileLifeMin;
    tileLifeMax = level.tileLifeMax;
    stoneLayerValue = level.stoneLayerValue;
    airLayerValue = level.airLayerValue;
}

void TilesGridChunkManager::InitChunks() {
    for (Ref<TilesGridChunk> chunk : chunkList) chunk->node->DestroyNow();
    chunkList.clear();
    showingChunkList.clear();
    chunkPrefab->SetActive(false);
    for (int x = -chunkCountHalf; x < chunkCountHalf; ++x) {
        for (int y = 0; y < chunkCountDepth; ++y) AddChunk(x, y);
    }

    // A second pass, because GetChunkByXY indexes chunkList as a complete grid and would reach
    // past its end while chunks are still being added.
    constexpr std::pair<int, int> neighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (Ref<TilesGridChunk> chunk : chunkList) {
        for (auto [right, down] : neighbours)
            chunk->AddArroungingChunk(GetChunkByXY(chunk->X + right, chunk->Y + down));
    }
}

void TilesGridChunkManager::AddChunk(int x, int y) {
    const Ref<TilesGridChunk> chunk = Clone(chunkPrefab, chunkPrefab->node->Parent());
    chunk->SetXY(x, y);
    chunk->node->name = fmt::format("{}_{}", x, y);
    // Chunk (0, 0) is centred on (5, -5) and chunk (-1, 2) on (-5, -25), so the surface lies at
    // height 0.
    chunk->node->SetLocalPosition(Vec3(x + 0.5f, -y - 0.5f, 0) * float(side));
    const float richness = currentLevelMapDataSO->mineralRichness;
    // With a richness of 1, diamonds get a chance of 0.02 to 0.04 and gold one of 0.08 to 0.16.
    chunk->diamondMineralPercent = Random::Real(0.1f, 0.2f) * 0.2f * richness;
    chunk->goldMineralPercent = Random::Real(0.1f, 0.2f) * 0.8f * richness;
    chunk->isBottomChunk = y == chunkCountDepth - 1;
    chunk->isLeftChunk = x == -chunkCountHalf;
    chunk->isRightChunk = x == chunkCountHalf - 1;
    chunkList.push_back(chunk);
}

Ref<TilesGridChunk> TilesGridChunkManager::GetChunkByXY(int x, int y) const {
    if (x < -chunkCountHalf || x >= chunkCountHalf || y < 0 || y >= chunkCountDepth) return nullptr;
    // Matches the loops in InitChunks, columns outside and rows inside: with a half width of 4 and
    // a depth of 5, (-3, 2) is entry 7.
    return chunkList[(x + chunkCountHalf) * chunkCountDepth + y];
}

float TilesGridChunkManager::GetTileLifeByY(int Y) const {
    // With 5 rows, row 2 lies halfway: lives from 10 to 50 give 30 there.
    return Lerp(tileLifeMin, tileLifeMax, float(Y) / (chunkCountDepth - 1));
}

void TilesGridChunkManager::StreamAround(Vec2 position) {
    // Anything above ground counts as the top row. Below it, a height of -3 gives row 0 and -10.5
    // gives row 1.
    const int row = position.y >= 0 ? 0 : -(FloorToInt(position.y / side) + 1);
    // Empty beside or below the grid. The exchange below records that too, so coming back to the
    // same chunk streams again.
    const Ref<TilesGridChunk> standing = GetChunkByXY(FloorToInt(position.x / side), row);
    // Nothing below changes until the robot enters another chunk.
    if (std::exchange(currentStandingChunk, standing) == standing || !standing) return;

    const std::vector<Ref<TilesGridChunk>> wanted = ChunksAround(standing);
    for (Ref<TilesGridChunk> chunk : wanted) {
        if (std::ranges::count(showingChunkList, chunk)) continue;
        showingChunkList.push_back(chunk);
        chunk->SetActive(true);
        chunk->Show();
    }
    // The list now holds both old and new chunks. One step to the right in mid-grid adds a column
    // of five and hides the leftmost five.
    for (Ref<TilesGridChunk> chunk : showingChunkList) chunk->SetActive(std::ranges::count(wanted, chunk));
    std::erase_if(showingChunkList, [](Ref<TilesGridChunk> chunk) { return !chunk->node->ActiveSelf(); });

    // Runs once the whole set is active and filled, so that no pair is missed because of the order
    // of the list. A pair whose other chunk is still hidden is tried again on a later move.
    for (Ref<TilesGridChunk> chunk : showingChunkList) {
        chunk->CheckMergeRight();
        chunk->CheckMergeDown();
        chunk->CheckMergeTopRight();
        chunk->CheckMergeBottomRight();
    }
}
