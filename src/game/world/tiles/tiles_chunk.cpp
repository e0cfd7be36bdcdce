/*
 * Plans the row of chunks of the earlier underground and fills a chunk with tiles.
 * SpawnChunkDataList makes one entry per chunk, draws which of them hold big or small rooms and
 * then sets their heights. GenerateTiles clears a chunk and rebuilds it: it lays a grid of earth
 * and ore, links neighbours, renders the tiles, reveals the top and then makes stone clusters, air
 * pockets and rooms, in that order, so that later carving overrides what came before. The lists by
 * kind refer to the same tiles as tileList, whose column-by-column order the lookups depend on.
 */
#include "game/world/tiles/tiles_chunk.h"

#include "engine/base/enum_names.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/presentation/holders.h"
#include "game/world/rooms/room_stuff.h"
#include "game/world/tiles/tile_single.h"
#include "game/world/tiles/tiles_manager.h"

COMPONENT(TilesChunk, Component,
          FIELDS(tileList, tileSinglePrefab, tilesRoot, groundBG, bottomBG, leftTiles, rightTiles, airTileList,
                 bottomTilesList, midStoneTilesList, diamondsTilesList, goldTilesList, smallRoomTilesList, spawnedTiles,
                 mergeRight, showTilesRoot, chunkIndex, chunkHeight, leftChunkHeight, rightChunkHeight,
                 goldTilesPercent, diamondTilesPercent, midStoneTilesCount, airTilesCount, smallRoomCount, widthHalf,
                 thisChunkTypeEnum),
          OPERATIONS(GenerateTiles, EmptyTiles, ShowTilesRoot, HideTilesRoot, SetChunkBackground, FindRandomTile,
                     DestroyRandomTile, FindAllTiles));
COMPONENT(ChunkData, Component, FIELDS(chunkIndex, chunkHeight, thisChunkType));
COMPONENT(TilesTypeManager, Component,
          FIELDS(bigRoomsChunkCount, smallRoomsChunkCount, normalRoomsCount, chunksCount, chunkDataPrefab,
                 chunkDataList, normalChunkDataList, bigRoomChunkDataList, smallRoomChunkDataList),
          OPERATIONS(SpawnChunkDataList));

using enum TileSingle::TileTypeEnum;
using ChunkType = TilesChunk::ChunkTypeEnum;

namespace {

bool Listed(const std::vector<Ref<TileSingle>>& list, const Ref<TileSingle>& tile) {
    return std::ranges::find(list, tile) != list.end();
}

void Unlist(std::vector<Ref<TileSingle>>& list, const Ref<TileSingle>& tile) { std::erase(list, tile); }

}  // namespace

// The plan ---------------------------------------------------------------------------------------------------------

void TilesTypeManager::SpawnChunkDataList() {
    for (const Ref<ChunkData>& entry : chunkDataList) {
        if (entry) entry->node->DestroyNow();
    }
    chunkDataList.clear();
    normalChunkDataList.clear();
    bigRoomChunkDataList.clear();
    smallRoomChunkDataList.clear();
    chunksCount = bigRoomsChunkCount + smallRoomsChunkCount + normalRoomsCount;

    chunkDataPrefab->SetActive(true);
    for (int i = 0; i < chunksCount; ++i) {
        const Ref<ChunkData> entry = Clone(chunkDataPrefab, node);
        entry->node->name = fmt::format("chunk data {}", i);
        entry->chunkIndex = i;
        chunkDataList.push_back(entry);
        normalChunkDataList.push_back(entry);
    }
    chunkDataPrefab->SetActive(false);

    // Big rooms draw first, while all chunks are free, because they need distance; small rooms
    // take from what is left. Whatever stays in normalChunkDataList is a normal chunk.
    DrawRooms(bigRoomChunkDataList, bigRoomsChunkCount, ChunkType::BigRoom);
    DrawRooms(smallRoomChunkDataList, smallRoomsChunkCount, ChunkType::SmallRoom);

    for (const Ref<ChunkData>& entry : chunkDataList) {
        entry->node->name = fmt::format("{} {}", entry->chunkIndex, EnumName(entry->thisChunkType));
        // A big room is carved down to row 24, which 30 rows can hold. The others get an even
        // height from 12 to 28.
        entry->chunkHeight = entry->thisChunkType == ChunkType::BigRoom ? 30 : 2 * Random::Int(6, 15);
    }
}

void TilesTypeManager::DrawRooms(std::vector<Ref<ChunkData>>& chosen, int count, ChunkType type) {
    // Big rooms keep a chunk between them. The first room is drawn whatever the count; the draws end early when no
    // chunk is left that may take one.
    const auto admissible = [&](const Ref<ChunkData>& entry) {
        // A room in chunk 3 rules out 2, 3 and 4. In a row of five, rooms in 1 and 3 leave no
        // place for a third.
        return type != ChunkType::BigRoom || std::ranges::none_of(chosen, [&](const Ref<ChunkData>& room) {
                   return std::abs(room->chunkIndex - entry->chunkIndex) < 2;
               });
    };
    do {
        std::vector<Ref<ChunkData>> candidates;
        std::ranges::copy_if(normalChunkDataList, std::back_inserter(candidates), admissible);
        if (candidates.empty()) return;
        const Ref<ChunkData> entry = Random::Pick(candidates);
        entry->thisChunkType = type;
        std::erase(normalChunkDataList, entry);
        chosen.push_back(entry);
    } while (std::ssize(chosen) < count);
}

// One chunk --------------------------------------------------------------------------------------------------------

void TilesChunk::SetChunkBackground() {
    const float width = 2.f * widthHalf;
    // With a height of 12 the ground is centred at -6 and the bottom piece, 20 tall, at -22, so
    // they meet at -12. The integer halving is exact for even heights.
    groundBG->node->SetLocalPosition({0, float(-chunkHeight / 2), 0});
    groundBG->node->SetLocalScale({width, float(chunkHeight), 1});
    bottomBG->node->SetLocalPosition({0, float(-chunkHeight - 10), 0});
    bottomBG->node->SetLocalScale({width, 20, 1});
}

Ref<TileSingle> TilesChunk::GetTileByIndex(int index) const {
    if (index < 0 || index >= 2 * widthHalf * chunkHeight || index >= std::ssize(tileList)) return {};
    return tileList[index];
}

Ref<TileSingle> TilesChunk::GetTileAt(int column, int row) const {
    // Both ranges are checked before the index is formed, or row -1 would land on the last tile of
    // the column to the left. With widthHalf 8 and chunkHeight 12, column 0, row 3 is index 3 + 12
    // * 8 = 99.
    if (column < -widthHalf || column >= widthHalf || row < 0 || row >= chunkHeight) return {};
    return GetTileByIndex(row + chunkHeight * (column + widthHalf));
}

void TilesChunk::ShowTilesRoot() {
    showTilesRoot = true;
    tilesRoot->SetActive(true);
}

void TilesChunk::HideTilesRoot() {
    showTilesRoot = false;
    tilesRoot->SetActive(false);
}

void TilesChunk::EmptyTiles() {
    spawnedTiles = false;
    // Goes by the list, not by the children of tilesRoot, because ShowTile moves a revealed tile
    // to another parent.
    for (const Ref<TileSingle>& tile : tileList) {
        if (tile) tile->node->DestroyNow();
    }
    for (auto* list : {&tileList, &leftTiles, &rightTiles, &airTileList, &bottomTilesList, &midStoneTilesList,
                       &diamondsTilesList, &goldTilesList, &smallRoomTilesList}) {
        list->clear();
    }
}

void TilesChunk::GenerateTiles() {
    spawnedTiles = true;
    DrawFigures();
    EmptyTiles();
    // EmptyTiles has just cleared the flag.
    spawnedTiles = true;
    LayTiles();
    LinkTiles();
    RenderTiles();
    RevealTop();
    // Seeding and growth only collect tiles here; they turn to stone together afterwards. With a
    // count of 12, at most 12 seeds and 12 grown tiles result.
    SeedClusters(midStoneTilesCount, midStoneTilesList);
    GrowCluster(midStoneTilesCount, midStoneTilesList, false);
    for (const Ref<TileSingle>& tile : midStoneTilesList) tile->thisTileTypeEnum = Stone;
    std::vector<Ref<TileSingle>> pocket;
    SeedClusters(airTilesCount, pocket);
    // The seeds are hollowed here, as GrowCluster does so only for the tiles it adds.
    for (const Ref<TileSingle>& tile : pocket) HollowOut(tile);
    GrowCluster(airTilesCount, pocket, true);
    CarveRooms();
}

void TilesChunk::DrawFigures() {
    goldTilesPercent = Random::Real(0.05f, 0.2f);
    diamondTilesPercent = Random::Real(0.05f, 0.2f);
    midStoneTilesCount = Random::Int(3, 13);
    airTilesCount = Random::Int(3, 13);
    if (thisChunkTypeEnum == ChunkType::SmallRoom) smallRoomCount = Random::Int(1, 4);
}

void TilesChunk::LayTiles() {
    // The template stays switched off: a tile that started without its chunk would ask the run's generator.
    tileSinglePrefab->life = 1;
    tileList.reserve(size_t(2) * widthHalf * chunkHeight);
    for (int x = -widthHalf; x < widthHalf; ++x) {
        for (int r = 0; r < chunkHeight; ++r) {
            const Ref<TileSingle> tile = Clone(tileSinglePrefab, tilesRoot);
            tile->SetActive(true);
            tile->currentTilesChunk = this;
            // A strip tile's xPos is its column, the left edge: column 3 sits at 3.5, where
            // OnStart would make it 4 for a generated tile.
            tile->xPos = x;
            tile->yPos = -r;
            // The clone's life comes from the template, set to 1 above; FixTileLife leaves strip
            // tiles alone, so rendering does not change either value.
            tile->lifeMax = tile->life;
            tile->node->SetLocalPosition({x + 0.5f, -r - 0.5f, 0});
            tile->node->name = fmt::format("tile : {}__{}", x, r);

            // Half the drawn rates: the draw is doubled before it is compared.
            const float v = 2 * Random::Value();
            // With gold at 0.1 and diamond at 0.2, v falls below 0.1 for 5 % of tiles and between
            // 0.1 and 0.3 for 10 %; the rest are earth.
            if (v < goldTilesPercent) {
                tile->thisTileTypeEnum = Gold;
                goldTilesList.push_back(tile);
            } else if (v < goldTilesPercent + diamondTilesPercent) {
                tile->thisTileTypeEnum = Diamond;
                diamondsTilesList.push_back(tile);
            } else {
                tile->thisTileTypeEnum = Earth;
            }
            if (r == chunkHeight - 1 || (r == chunkHeight - 2 && Random::Chance(0.5f))) bottomTilesList.push_back(tile);
            if (x == -widthHalf) leftTiles.push_back(tile);
            if (x == widthHalf - 1) rightTiles.push_back(tile);
            // The rows below the neighbour's floor are the chunk's wall.
            if ((x == -widthHalf && r >= leftChunkHeight - 1) || (x == widthHalf - 1 && r >= rightChunkHeight - 1)) {
                // Beside a neighbour 12 high, a chunk 20 high gets stone in rows 11 to 19 of that
                // edge column. The floor may have listed the tile already, hence the test.
                if (!Listed(bottomTilesList, tile)) bottomTilesList.push_back(tile);
            }
            tileList.push_back(tile);
        }
    }
}

void TilesChunk::LinkTiles() {
    constexpr std::pair<int, int> neighbours[] = {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}, {0, -1}, {0, 1}};
    for (int x = -widthHalf; x < widthHalf; ++x) {
        for (int r = 0; r < chunkHeight; ++r) {
            const Ref<TileSingle> tile = GetTileAt(x, r);
            // Needs the whole grid laid. GetTileAt gives nothing past the edge and
            // AddArroundingTile skips that, so a corner tile ends up with three neighbours.
            for (auto [right, down] : neighbours) tile->AddArroundingTile(GetTileAt(x + right, r + down));
        }
    }
}

void TilesChunk::RenderTiles() {
    for (const Ref<TileSingle>& tile : bottomTilesList) tile->thisTileTypeEnum = Stone;
    // RenderTile reads the palette through the static instance, which may not be set yet when a
    // chunk is generated.
    if (!ColorManager::instance) ColorManager::instance = FindInScene<ColorManager>();
    for (const Ref<TileSingle>& tile : tileList) tile->RenderTile();
}

void TilesChunk::RevealTop() {
    for (int x = -widthHalf; x < widthHalf; ++x) {
        TilesManager::instance->FindTile(GetTileAt(x, 0));
        if (Random::Chance(0.5f)) TilesManager::instance->FindTile(GetTileAt(x, 1));
    }
}

void TilesChunk::SeedClusters(int count, std::vector<Ref<TileSingle>>& grown) {
    for (int i = 0; i < count; ++i) {
        const int column = Random::Int(-7, 7);
        // For a height of 12 this is rows 5 to 10. A seed that falls outside or on a listed tile
        // is dropped, so fewer than count may result.
        const int row = RoundToInt(Random::Real(5, 0.8f * chunkHeight));
        const Ref<TileSingle> seed = GetTileAt(column, row);
        if (seed && !Listed(grown, seed)) grown.push_back(seed);
    }
}

void TilesChunk::GrowCluster(int steps, std::vector<Ref<TileSingle>>& grown, bool air) {
    for (int i = 0; i < steps && !grown.empty(); ++i) {
        const Ref<TileSingle> from = Random::Pick(grown);
        if (from->arroundingTiles.empty()) continue;
        const Ref<TileSingle> next = Random::Pick(from->arroundingTiles);
        // A step that meets a listed tile is spent, so steps is an upper limit.
        if (!next || Listed(grown, next)) continue;
        grown.push_back(next);
        if (air) HollowOut(next);
    }
}

void TilesChunk::HollowOut(Ref<TileSingle> tile) {
    tile->thisTileTypeEnum = Air;
    // A room can cut through an earlier pocket, so the tile may be listed as air already.
    if (!Listed(airTileList, tile)) airTileList.push_back(tile);
    Unlist(midStoneTilesList, tile);
    Unlist(goldTilesList, tile);
    Unlist(diamondsTilesList, tile);
}

void TilesChunk::CarveRooms() {
    if (thisChunkTypeEnum == ChunkType::SmallRoom) {
        // Centres keep 4 apart. Where no place is left for another, the chunk has fewer rooms.
        const int lowest = RoundToInt(0.85f * chunkHeight);
        std::vector<Vec2> centres;
        while (std::ssize(centres) < smallRoomCount) {
            std::vector<Vec2> candidates;
            for (int column = -8; column < 8; ++column) {
                for (int row = 5; row < lowest; ++row) {
                    const Vec2 place(column, row);
                    // Small rooms are 3 by 3, so centres 4 apart on a row leave one column of wall
                    // between them.
                    if (std::ranges::none_of(centres, [&](Vec2 other) { return Distance(place, other) < 4; }))
                        candidates.push_back(place);
                }
            }
            if (candidates.empty()) break;
            centres.push_back(Random::Pick(candidates));
        }
        for (Vec2 centre : centres) {
            // The centre is used unchecked, so widthHalf has to be at least 8 for columns -8 to 7.
            const Ref<TileSingle> middle = GetTileAt(int(centre.x), int(centre.y));
            smallRoomTilesList.push_back(middle);
            HollowOut(middle);
            for (const Ref<TileSingle>& tile : middle->arroundingTiles) {
                if (tile) HollowOut(tile);
            }
            Furnish(middle->Position(), RoomStuff::RoomType::SmallRoom);
        }
    } else if (thisChunkTypeEnum == ChunkType::BigRoom) {
        for (int column = -5; column <= 5; ++column) {
            for (int row = 15; row <= 24; ++row) {
                if (const Ref<TileSingle> tile = GetTileAt(column, row)) HollowOut(tile);
            }
        }
        // Row 17 moved 3 down is row 20, about the middle of rows 15 to 24. The chunk must have a
        // row 17, which a height of 30 provides.
        Furnish(GetTileAt(0, 17)->Position() + 3.f * Axis::down, RoomStuff::RoomType::BigRoom);
    }
}

void TilesChunk::Furnish(Vec3 place, RoomStuff::RoomType type) {
    const Ref<RoomStuff> stuff = Spawn<RoomStuff>("Prefab/roomStuff", place, node);
    stuff->thisRoomType = type;
}

void TilesChunk::FindRandomTile() {
    if (!tileList.empty()) TilesManager::instance->FindTile(Random::Pick(tileList));
}

void TilesChunk::DestroyRandomTile() {
    std::vector<Ref<TileSingle>> standing;
    // Broken tiles can still be listed in tileList, so they are filtered out before the pick.
    std::ranges::copy_if(tileList, std::back_inserter(standing),
                         [](const Ref<TileSingle>& tile) { return Stands(tile); });
    if (!standing.empty()) TilesManager::instance->DestroyTile(Random::Pick(standing));
}

void TilesChunk::FindAllTiles() {
    for (const Ref<TileSingle>& tile : tileList) {
        if (Stands(tile)) TilesManager::instance->FindTile(tile);
    }
}
