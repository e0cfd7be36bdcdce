/*
 * Tests the strip world in two stages: drawing a list of chunk data with room kinds and heights,
 * then building and showing tiles as the robot moves along the row. The fixture starts the scene
 * and keeps the type manager in plan for the drawing tests. The others lay the row with
 * SpawnChunks and place the robot with RobotOver, because a chunk has no tiles until the robot
 * comes near. Destroyed tiles are checked after a frame, once their references have emptied.
 */
#include "game/mining/minerals/mineral_single.h"
#include "game/mining/robot/miner_robot.h"
#include "game/world/tiles/tile_single.h"
#include "game/world/tiles/tiles_chunk.h"
#include "game/world/tiles/tiles_manager.h"
#include "support/game_test.h"

namespace {

using ChunkType = TilesChunk::ChunkTypeEnum;
using Type = TileSingle::TileTypeEnum;

class StripWorldTest : public GameTest {
protected:
    void SetUp() override {
        Start("StripWorld");
        Frames(2);
        plan = TilesTypeManager::instance;
    }

    // The counts go in before the draw, and their sum is the length of the row: 3, 2 and 4 give
    // nine entries.
    void Plan(int big, int small, int normal) {
        plan->bigRoomsChunkCount = big;
        plan->smallRoomsChunkCount = small;
        plan->normalRoomsCount = normal;
        plan->SpawnChunkDataList();
    }

    TilesManager& Tiles() { return *TilesManager::instance; }
    // An index outside the row throws from at() and fails the test, rather than reading past the
    // list.
    TilesChunk& Chunk(int i) { return *Tiles().chunkList.at(i); }

    // Puts the robot 3 units right of the chunk's position and just above ground, then runs a
    // frame so the manager can react. In a row of nine, chunk 4 lies at x = -2, so the robot lands
    // at x = 1.
    void RobotOver(int chunk) {
        MinerRobot::instance->SetPosition({Chunk(chunk).Position().x + 3, 0.25f, 0});
        Frames();
    }

    Ref<TilesTypeManager> plan;
};

TEST_F(StripWorldTest, BigRoomsKeepApartAndEveryChunkHasItsDepth) {
    // The same counts are drawn twenty times, since the rules must hold for whichever layout comes
    // out.
    for (int draw = 0; draw < 20; ++draw) {
        Plan(3, 2, 4);
        ASSERT_EQ(plan->chunkDataList.size(), 9u);
        ASSERT_EQ(plan->bigRoomChunkDataList.size(), 3u);
        EXPECT_EQ(plan->smallRoomChunkDataList.size(), 2u);
        for (const Ref<ChunkData>& a : plan->bigRoomChunkDataList) {
            for (const Ref<ChunkData>& b : plan->bigRoomChunkDataList) {
                if (a != b) {
                    // Indices 2 and 4 pass, while 2 and 3 would be touching big rooms.
                    EXPECT_GE(std::abs(a->chunkIndex - b->chunkIndex), 2);
                }
            }
        }
        for (const Ref<ChunkData>& entry : plan->chunkDataList) {
            if (entry->thisChunkType == ChunkType::BigRoom) {
                EXPECT_EQ(entry->chunkHeight, 30);
            } else {
                EXPECT_EQ(entry->chunkHeight % 2, 0);
                EXPECT_GE(entry->chunkHeight, 12);
                EXPECT_LE(entry->chunkHeight, 28);
            }
        }
    }
}

TEST_F(StripWorldTest, RoomDrawsMakeOneOfEachAndStopWhenNoChunkIsLeft) {
    // The last two columns are the least number of big and small rooms expected, which can exceed
    // what was asked: the first row asks for three normal chunks only and still expects one of
    // each.
    const struct {
        int big, small, normal;
        size_t bigs, smalls;
    } cases[] = {{0, 0, 3, 1, 1}, {5, 0, 0, 2, 1}, {2, 5, 0, 2, 1}, {1, 1, 0, 1, 1}};
    for (const auto& [big, small, normal, bigs, smalls] : cases) {
        Plan(big, small, normal);
        // Five big rooms cannot fit in a row of five: the draws end with what fits, and leave a chunk for a small one.
        EXPECT_GE(plan->bigRoomChunkDataList.size(), std::min<size_t>(bigs, 2)) << big << small << normal;
        // Big rooms sit at least two apart, so five chunks hold three at most, at 0, 2 and 4.
        EXPECT_LE(plan->bigRoomChunkDataList.size(), 3u);
        // Compares two truths: a row of more than one chunk must reach the expected small rooms,
        // and a single chunk must not.
        EXPECT_EQ(plan->smallRoomChunkDataList.size() >= smalls, plan->chunksCount > 1) << big << small << normal;
    }
}

TEST_F(StripWorldTest, ChunksFillAroundTheRobotAndStitchTheirEdges) {
    Tiles().SpawnChunks();
    const int count = Tiles().chunksCount;
    ASSERT_EQ(count, 9);
    for (int i = 0; i < count; ++i) {
        // For nine chunks this is 24 * i - 98, from -98 to 94. These whole numbers are exact in a
        // float, so plain equality works.
        EXPECT_EQ(Chunk(i).Position().x, 24.f * i - 12 * count + 10);
        EXPECT_EQ(Chunk(i).leftChunkHeight, i ? Chunk(i - 1).chunkHeight : 0);
    }
    RobotOver(3);
    // Tiles exist for the robot's chunk and one on either side, here 2, 3 and 4.
    for (int i = 0; i < count; ++i) EXPECT_EQ(Chunk(i).spawnedTiles, i >= 2 && i <= 4) << i;
    RobotOver(4);
    EXPECT_EQ(Tiles().currentChunkIndex, 4);
    EXPECT_FALSE(Chunk(2).showTilesRoot);
    EXPECT_TRUE(Chunk(5).spawnedTiles);
    EXPECT_TRUE(Chunk(4).mergeRight);
    ASSERT_EQ(Tiles().showingChunkList.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Tiles().showingChunkList[i]->chunkIndex, 3 + i);

    // Inner tiles of a stitched edge see three tiles across it; the chunk's own tiles are a strip's, off the minimap.
    TilesChunk& left = Chunk(4);
    const Ref<TileSingle> edge = left.rightTiles.at(3);
    // Five neighbours lie in the tile's own chunk and three across the seam, so a count of eight
    // proves the stitching.
    EXPECT_EQ(edge->arroundingTiles.size(), 8u);
    EXPECT_TRUE(edge->IsStripTile());
    EXPECT_EQ(edge->life, 1);

    for (TilesChunk* chunk : {&Chunk(3), &Chunk(4), &Chunk(5)}) {
        for (int x = -12; x < 12; ++x) EXPECT_TRUE(chunk->GetTileAt(x, 0)->showing);
        // The edge below the neighbour's floor is wall, and so is the floor.
        for (int r = std::max(chunk->leftChunkHeight - 1, 0); r < chunk->chunkHeight; ++r)
            EXPECT_TRUE(chunk->GetTileAt(-12, r)->Is(Type::Stone)) << r;
        for (int x = -12; x < 12; ++x) EXPECT_TRUE(chunk->GetTileAt(x, chunk->chunkHeight - 1)->Is(Type::Stone));
        // Valid indices run from 0 to 24 * chunkHeight - 1; one step beyond either end gives an
        // empty result.
        EXPECT_FALSE(chunk->GetTileByIndex(-1));
        EXPECT_FALSE(chunk->GetTileByIndex(24 * chunk->chunkHeight));
    }
}

TEST_F(StripWorldTest, TheRowIsLaidOutAtTheStartAndANewRowLeavesNoTileOfTheOld) {
    ASSERT_EQ(std::ssize(Tiles().chunkList), 9);
    RobotOver(4);
    const auto chunkOf = [](const TileSingle& tile) { return tile.currentTilesChunk; };
    Tiles().SpawnChunks();
    Frames();
    // Revealed tiles have moved to the exposed root; not one of them may outlive its chunk.
    for (const Ref<TileSingle>& tile : FindAllInScene<TileSingle>()) EXPECT_TRUE(chunkOf(*tile)) << tile->node->name;
    const Ref<TileSingle> top = Chunk(4).GetTileAt(0, 0);
    top->Digged(5);
    Frames();
    EXPECT_FALSE(top);
}

TEST_F(StripWorldTest, AStripTileBreaksWithoutTheRunsMap) {
    Tiles().SpawnChunks();
    RobotOver(4);
    const Ref<TileSingle> tile = Chunk(4).GetTileAt(0, 0);
    // The type is changed by hand, so the tile is rendered again before its mineral count is read.
    tile->thisTileTypeEnum = Type::Gold;
    tile->RenderTile();
    const int nuggets = tile->mineralsCount;
    EXPECT_GE(nuggets, 2);
    const int before = Tiles().tilesDestroyedCount;
    const auto bare = std::ssize(FindAllInScene<MineralSingle>());
    tile->Digged(5);
    Frames();
    EXPECT_FALSE(tile);
    EXPECT_EQ(Tiles().tilesDestroyedCount, before + 1);
    EXPECT_GE(std::ssize(FindAllInScene<MineralSingle>()), bare + nuggets);
    EXPECT_TRUE(Chunk(4).GetTileAt(0, 1)->showing);
}

TEST_F(StripWorldTest, ARoomSpillsItsHoardWhenTheRobotComesIn) {
    Tiles().SpawnChunks();
    // The big room's place is drawn, so it is searched for. Without one, at() would throw and end
    // the loop.
    int big = 0;
    while (Chunk(big).thisChunkTypeEnum != ChunkType::BigRoom) ++big;
    RobotOver(big);
    const Ref<RoomStuff> hoard = Chunk(big).node->GetInChildren<RoomStuff>();
    ASSERT_TRUE(hoard);
    EXPECT_EQ(hoard->thisRoomType, RoomStuff::RoomType::BigRoom);
    EXPECT_TRUE(Chunk(big).GetTileAt(0, 17)->Is(Type::Air));
    const int before = std::ssize(FindAllInScene<MineralSingle>());
    // The amounts are read first, because the hoard is gone once the robot has touched it.
    const int spilled = hoard->bigRoomGold + hoard->bigRoomDiamonds;
    MinerRobot::instance->SetPosition(hoard->Position());
    Frames(2);
    EXPECT_FALSE(hoard);
    EXPECT_EQ(std::ssize(FindAllInScene<MineralSingle>()), before + spilled);
}

}  // namespace
