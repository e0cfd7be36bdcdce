/*
 * Fills one chunk with its grid of tiles and links them into a neighbour graph, first inside the
 * chunk and later across its borders. Show creates the tiles, links them and collects the border
 * lists; the merges read those lists in both chunks, so they can only follow Show. Each merge asks
 * BeginMerge whether the neighbour is ready and then lets Join link the two borders. The links
 * matter because TilesManager reveals rock by walking the neighbours of the tile that opens.
 */
#include "game/world/tiles/tiles_grid_chunk.h"

#include "engine/scene/scene.h"
#include "game/world/level/noise_map_reader.h"
#include "game/world/tiles/tile_single.h"
#include "game/world/tiles/tiles_grid_chunk_manager.h"

COMPONENT(TilesGridChunk, Component,
          FIELDS(X, Y, arroundingChunkList, spawned, tilesList, mergeRight, mergeDown, mergeTopRight, mergeBottomRight,
                 rightTiles, leftTiles, bottomTiles, topTiles, topRightTile, topLeftTile, bottomRightTile,
                 bottomLeftTile, diamondMineralPercent, goldMineralPercent, isBottomChunk, isLeftChunk, isRightChunk));

namespace {

using Border = std::span<const Ref<TileSingle>>;

// Each tile holds its own neighbour list, so a link made one way would let digging reveal rock
// across the border from one side only.
void Join(Border one, Border other) {
    TilesGridChunk::MergeTwoRowTiles(one, other);
    TilesGridChunk::MergeTwoRowTiles(other, one);
}

}  // namespace

void TilesGridChunk::SetXY(int x, int y) {
    X = x;
    Y = y;
}

void TilesGridChunk::AddArroungingChunk(Ref<TilesGridChunk> chunk) {
    if (chunk && !std::ranges::count(arroundingChunkList, chunk)) arroundingChunkList.push_back(chunk);
}

// Entries are stored column first, in the order CreateTiles adds them: (3, 4) is entry 34.
Ref<TileSingle> TilesGridChunk::GetTileSingleByXY(int x, int y) const {
    return spawned && x >= 0 && x < side && y >= 0 && y < side ? tilesList[x * side + y] : nullptr;
}

bool TilesGridChunk::AwaitsNeighbourAt(int x, int y) const {
    // Inside a chunk y grows upward, while chunk rows grow downward, hence the opposite signs.
    // With a side of 10, (10, 3) asks about the right neighbour, and (-1, 10) about the upper left
    // one, whose mergeBottomRight holds the answer.
    const int right = x < 0 ? -1 : x >= side ? 1 : 0;
    const int down = y < 0 ? 1 : y >= side ? -1 : 0;
    if (!right && !down) return false;
    const Ref<TilesGridChunk> other = TilesGridChunkManager::instance->GetChunkByXY(X + right, Y + down);
    if (!other) return false;
    // Two chunks are linked by the left one, or by the upper one when they are stacked.
    if (right > 0) return !(down == 0 ? mergeRight : down > 0 ? mergeBottomRight : mergeTopRight);
    if (right < 0) return !(down == 0 ? other->mergeRight : down > 0 ? other->mergeTopRight : other->mergeBottomRight);
    return !(down > 0 ? mergeDown : other->mergeDown);
}

void TilesGridChunk::Show() {
    if (spawned) return;
    // Set before LinkTiles runs, because that looks tiles up through GetTileSingleByXY, which
    // finds nothing while this is false.
    spawned = true;
    CreateTiles();
    LinkTiles();
    After(0.1f, &TilesGridChunk::ShowFirstLayer);
}

void TilesGridChunk::CreateTiles() {
    const TemplateRef prefab("Prefab/TileSingle_prefab");
    // The node sits at the chunk's centre, so a chunk at (5, -5) has tile centres from (0.5, -9.5)
    // to (9.5, -0.5).
    const Vec3 firstCenter = Position() - Vec3(side - 1, side - 1, 0) * 0.5f;
    // The noise map is read in columns from the world's left edge and rows from the surface down:
    // in chunk row 1, y = 0 reads row 19 and y = 9 reads row 10.
    const int firstColumn = (TilesGridChunkManager::instance->chunkCountHalf + X) * side;
    const int bottomRow = Y * side + side - 1;
    tilesList.reserve(size_t(side) * side);
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            TileSingle& tile = *Spawn<TileSingle>(prefab, firstCenter + Vec3(x, y, 0), node);
            // One character per coordinate is enough only while side is at most 10.
            tile.node->name = {char('0' + x), '_', char('0' + y)};
            tile.currentTilesGridChunk = this;
            tile.localXPos = x;
            tile.localYPos = y;
            tile.SetTileMineralValue(NoiseMapReader::instance->GetGlobalNoiseValue(firstColumn + x, bottomRow - y));
            tile.RenderTile();
            tilesList.push_back(&tile);
        }
    }
}

void TilesGridChunk::LinkTiles() {
    constexpr std::pair<int, int> neighbours[] = {{-1, 1}, {0, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (Ref<TileSingle> tile : tilesList) {
        tile->arroundingTiles.reserve(std::size(neighbours));
        for (auto [right, up] : neighbours) {
            tile->AddArroundingTile(GetTileSingleByXY(tile->localXPos + right, tile->localYPos + up));
        }
    }
    // Columns are listed bottom to top and rows left to right, so tiles with the same index in two
    // facing borders touch. MergeTwoRowTiles depends on that.
    for (int i = 0; i < side; ++i) {
        leftTiles.push_back(GetTileSingleByXY(0, i));
        rightTiles.push_back(GetTileSingleByXY(side - 1, i));
        bottomTiles.push_back(GetTileSingleByXY(i, 0));
        topTiles.push_back(GetTileSingleByXY(i, side - 1));
    }
    topLeftTile = topTiles.front();
    topRightTile = topTiles.back();
    bottomLeftTile = bottomTiles.front();
    bottomRightTile = bottomTiles.back();
}

void TilesGridChunk::ShowFirstLayer() {
    if (Y != 0) return;
    for (Ref<TileSingle> tile : topTiles) {
        if (Stands(tile)) tile->ShowTile();
    }
    TilesGridChunkManager::instance->surfaceSolid = true;
}

Ref<TilesGridChunk> TilesGridChunk::BeginMerge(bool& merged, int right, int down) const {
    const Ref<TilesGridChunk> other = TilesGridChunkManager::instance->GetChunkByXY(X + right, Y + down);
    // At the world's edge there is nothing to wait for, so the flag is set and the question is not
    // asked again. An active neighbour counts as filled, since StreamAround calls Show on a chunk
    // it activates before it checks any merge.
    merged = !other || other->node->ActiveSelf();
    return merged ? other : nullptr;
}

void TilesGridChunk::CheckMergeRight() {
    if (!mergeRight) MergeRight();
}

void TilesGridChunk::CheckMergeDown() {
    if (!mergeDown) MergeDown();
}

void TilesGridChunk::CheckMergeTopRight() {
    if (!mergeTopRight) MergeTopRight();
}

void TilesGridChunk::CheckMergeBottomRight() {
    if (!mergeBottomRight) MergeBottomRight();
}

void TilesGridChunk::MergeRight() {
    if (const auto other = BeginMerge(mergeRight, 1, 0)) Join(rightTiles, other->leftTiles);
}

void TilesGridChunk::MergeDown() {
    if (const auto other = BeginMerge(mergeDown, 0, 1)) Join(bottomTiles, other->topTiles);
}

void TilesGridChunk::MergeTopRight() {
    if (const auto other = BeginMerge(mergeTopRight, 1, -1)) Join({&topRightTile, 1}, {&other->bottomLeftTile, 1});
}

void TilesGridChunk::MergeBottomRight() {
    if (const auto other = BeginMerge(mergeBottomRight, 1, 1)) Join({&bottomRightTile, 1}, {&other->topLeftTile, 1});
}

void TilesGridChunk::AddTileSingleArroundingTiles(Ref<TileSingle> center, Border tiles) {
    if (!Stands(center)) return;
    for (Ref<TileSingle> tile : tiles) {
        if (Stands(tile)) {
            center->AddArroundingTile(tile);
        } else {
            // A tile dug away before the link existed could not reveal this one through its
            // neighbour list, so the exposed face is caught up on here.
            center->ShowTile();
            center->UpdateTileDisplay();
        }
    }
}

void TilesGridChunk::MergeTwoRowTiles(Border border, Border facing) {
    for (size_t i = 0; i < border.size(); ++i) {
        // The window is the opposite tile and one on either side, cut at the ends: with ten tiles,
        // i = 0 takes 0 and 1, i = 5 takes 4 to 6, i = 9 takes 8 and 9. A single corner tile gets
        // just its counterpart. Both borders must be equally long.
        const size_t first = i > 0 ? i - 1 : 0, end = std::min(i + 2, facing.size());
        AddTileSingleArroundingTiles(border[i], facing.subspan(first, end - first));
    }
}
