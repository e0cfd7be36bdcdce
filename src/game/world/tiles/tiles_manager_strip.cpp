// The earlier underground: a row of chunks laid out from a plan and filled around the robot.

#include "engine/base/enum_names.h"
#include "engine/scene/scene.h"
#include "game/mining/robot/miner_robot.h"
#include "game/world/tiles/tile_single.h"
#include "game/world/tiles/tiles_chunk.h"
#include "game/world/tiles/tiles_manager.h"

// Lays the row out afresh from the plan: the old chunks go first, then one clone of the prefab is
// made for each plan entry, and last the chunks learn their neighbours' heights. The prefab is
// switched on for the cloning and off again at the end.
void TilesManager::SpawnChunks() {
    if (!TilesTypeManager::instance) TilesTypeManager::instance = FindInScene<TilesTypeManager>();
    TilesTypeManager& plan = *TilesTypeManager::instance;
    plan.SpawnChunkDataList();
    chunksCount = plan.chunksCount;

    // A revealed tile has left its chunk for the exposed root, so the tiles go first.
    for (const Ref<TilesChunk>& chunk : chunkList) {
        if (!chunk) continue;
        chunk->EmptyTiles();
        chunk->node->DestroyNow();
    }
    // These lists and the current chunk still refer to the nodes just destroyed, so they are reset
    // before OnLateFrame can walk them.
    chunkList.clear();
    showingChunkList.clear();
    currentStandingTilesChunk = {};
    tilesChunkPrefab->SetActive(true);
    tilesChunkPrefab->EmptyTiles();
    for (int i = 0; i < chunksCount; ++i) {
        const Ref<TilesChunk> chunk = Clone(tilesChunkPrefab, node);
        // Centres stand 24 apart and the row is centred on x = -2 whatever the count: three chunks
        // land at -26, -2 and 22.
        chunk->node->SetLocalPosition({24.f * i - 12.f * chunksCount + 10, 0, 0});
        const ChunkData& entry = *plan.chunkDataList[i];
        chunk->thisChunkTypeEnum = entry.thisChunkType;
        chunk->chunkHeight = entry.chunkHeight;
        chunk->node->name = fmt::format("chunk  :  {} : {}", i, EnumName(entry.thisChunkType));
        chunk->tileSinglePrefab = tileSinglePrefab;
        chunk->SetChunkBackground();
        chunk->chunkIndex = i;
        chunkList.push_back(chunk);
    }
    // A second pass, because a chunk's right neighbour does not exist yet while the first one
    // runs. Both ends of the row get 0 on their outer side.
    for (int i = 0; i < chunksCount; ++i) {
        chunkList[i]->leftChunkHeight = i > 0 ? chunkList[i - 1]->chunkHeight : 0;
        chunkList[i]->rightChunkHeight = i + 1 < chunksCount ? chunkList[i + 1]->chunkHeight : 0;
    }
    tilesChunkPrefab->SetActive(false);
}

void TilesManager::OnLateFrame() {
    if (chunkList.empty() || !MinerRobot::instance) return;
    const float robotX = MinerRobot::instance->Position().x;
    for (const Ref<TilesChunk>& chunk : chunkList) {
        // With centres 24 apart these bands never meet. A robot 12 from two centres matches
        // neither, so the chunk chosen last stays current and does not flicker at the border.
        if (std::abs(chunk->Position().x - robotX) < 10) currentStandingTilesChunk = chunk;
    }
    if (!currentStandingTilesChunk) return;

    const int current = currentChunkIndex = currentStandingTilesChunk->chunkIndex;
    for (const Ref<TilesChunk>& chunk : chunkList) {
        // The current chunk and one on each side: for current 3 these are 2, 3 and 4.
        const bool near = std::abs(chunk->chunkIndex - current) < 2;
        const bool listed = std::ranges::find(showingChunkList, chunk) != showingChunkList.end();
        if (near) {
            if (!listed) {
                showingChunkList.push_back(chunk);
                OnShowingChunkListChange();
            }
            if (!chunk->showTilesRoot) chunk->ShowTilesRoot();
            if (!chunk->spawnedTiles) chunk->GenerateTiles();
        } else {
            if (listed) {
                std::erase(showingChunkList, chunk);
                OnShowingChunkListChange();
            }
            if (chunk->showTilesRoot) chunk->HideTilesRoot();
        }
    }
    // Merging waits until the loop above has generated the tiles of both partners. The list is
    // sorted and holds only near chunks, so entries side by side in it are also side by side in
    // the row. mergeRight keeps a pair from being joined again in later frames.
    for (size_t i = 0; i + 1 < showingChunkList.size(); ++i) {
        TilesChunk& left = *showingChunkList[i];
        if (left.mergeRight) continue;
        MergeChunks(showingChunkList[i], showingChunkList[i + 1]);
        left.mergeRight = true;
    }
}

void TilesManager::OnShowingChunkListChange() {
    std::ranges::sort(showingChunkList, {}, [](const Ref<TilesChunk>& chunk) { return chunk->chunkIndex; });
}

void TilesManager::MergeChunks(Ref<TilesChunk> left, Ref<TilesChunk> right) {
    MergeTwoList(left->rightTiles, right->leftTiles);
}

void TilesManager::MergeTwoList(const std::vector<Ref<TileSingle>>& listA, const std::vector<Ref<TileSingle>>& listB) {
    for (int i = 0; i < std::ssize(listA); ++i) {
        if (const Ref<TileSingle> a = listA[i]) {
            // A border tile touches three rows across the seam: row 4 meets rows 3, 4 and 5. At
            // the ends GetTileByIndex answers with an empty reference.
            for (int j = i - 1; j <= i + 1; ++j) a->AddArroundingTile(GetTileByIndex(listB, j));
        }
        if (const Ref<TileSingle> b = GetTileByIndex(listB, i)) {
            for (int j = i - 1; j <= i + 1; ++j) b->AddArroundingTile(GetTileByIndex(listA, j));
        }
    }
}

Ref<TileSingle> TilesManager::GetTileByIndex(const std::vector<Ref<TileSingle>>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index] : Ref<TileSingle>{};
}

void TilesManager::FindTile(Ref<TileSingle> tile) {
    if (tile) tile->ShowTile();
}
