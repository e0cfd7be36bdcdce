/*
 * Exercises the planet's tile grid: streaming chunks, digging, choosing sprites, opening pockets,
 * blasting, growing grass and drawing the minimap. Columns are signed around the middle of the
 * world and rows count downward from the surface, so column 15, row 10 has its centre at (15.5,
 * -10.5). Tests that need special ground pass StartOnEarth a function that edits the map or grid,
 * then break tiles and look at what the neighbours became. Sprites, pockets and blasts take time
 * to follow, so the waits before those checks matter.
 */
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/core/levels/run_holders.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/mining/mining_tool_data_manager.h"
#include "game/world/planet_test.h"
#include "game/world/tiles/grass.h"
#include "game/world/tiles/ground_tiles_map_manager.h"
#include "game/world/tiles/tile_single_display.h"
#include "game/world/tiles/tiles_manager.h"

namespace {

using TilesTest = PlanetTest;

TEST_F(TilesTest, ChunksFollowTheRobotAndEveryTileIsLinkedToItsNeighboursOnce) {
    StartOnEarth();
    const Ref<TileSingle> first = At(0, 5);
    // Chunks are 10 by 10 tiles, and those within two of the robot's chunk are shown, cut off at
    // the world's edges. At chunk row 0 that is 5 columns by 3 rows, 15; at row 1 it is 20. At
    // column -3, the leftmost, only 3 columns remain, times 5 rows. The values around 0 and -10
    // pin down the rounding at chunk borders.
    const struct {
        Vec2 robot;
        int x, y, shown;
    } cases[] = {{{-0.01f, 3}, -1, 0, 15}, {{0, -9.99f}, 0, 0, 15}, {{0, -10.01f}, 0, 1, 20},
                 {{0, -45}, 0, 4, 25},     {{-29, -45}, -3, 4, 15}, {{0, -25}, 0, 2, 25}};
    for (const auto& [robot, x, y, shown] : cases) {
        Grid().StreamAround(robot);
        EXPECT_EQ(Grid().currentStandingChunk, Grid().GetChunkByXY(x, y));
        EXPECT_EQ(std::ssize(Grid().showingChunkList), shown);
        // This tile is in chunk row 0, so it is shown only while the robot's chunk row is at most
        // 2.
        EXPECT_EQ(first->node->Active(), y <= 2);
        EXPECT_TRUE(At(0, 0)->node->Active()) << "a revealed tile stays";
    }
    EXPECT_EQ(At(0, 5), first);
    for (int x = -19; x < 19; ++x) {
        // Chunks have been hidden and shown again by now; a link added twice would push the count
        // above eight.
        for (int row = 1; row < 60; ++row) ASSERT_EQ(At(x, row)->arroundingTiles.size(), 8u) << x << ", " << row;
    }
    // Outside the world there is no standing chunk, and the 25 chunks of the last case stay shown.
    Grid().StreamAround({0, -500});
    EXPECT_FALSE(Grid().currentStandingChunk);
    EXPECT_EQ(Grid().showingChunkList.size(), 25u);
}

TEST_F(TilesTest, ANewChunkRevealsTheTilesThatFaceAHole) {
    StartOnEarth([] { Fill(4, 30, 1, 1, 0); });
    // Row 30 belongs to chunk row 3, which is not spawned yet. The hole must therefore be noticed
    // when that chunk arrives, and it reveals the three tiles below it, diagonals included.
    Break(5, 29);
    Frames(2);
    Grid().StreamAround({5, -15});
    for (int x = 3; x <= 7; ++x) EXPECT_EQ(At(x, 30)->showing, x >= 4 && x <= 6) << x;
    EXPECT_TRUE(At(4, 30)->Is(Type::Stone));
    EXPECT_EQ(At(4, 30)->life, 30);
}

TEST_F(TilesTest, ATileCracksBreaksDropsItsOreAndRevealsItsNeighbours) {
    StartOnEarth([] {
        Grid().GetChunkByXY(1, 0)->goldMineralPercent = 1;
        Grid().tileLifeMin = 1;
    });
    const Ref<TileSingle> gold = At(15, 0);
    const int nuggets = gold->mineralsCount;
    ASSERT_EQ(std::ssize(gold->mineralInTileList), nuggets);
    EXPECT_FALSE(At(15, 1)->Get<Collider>());

    gold->Digged(0.5f);
    EXPECT_EQ(gold->tileSingleDisplay->crackList.size(), 2u);
    // The first two digs add up to 0.995, just short of 1, and the third goes well past it. The
    // nuggets and the counter are right at once, but the tile's reference empties only after a
    // frame.
    gold->Digged(0.495f);
    gold->Digged(1);
    EXPECT_EQ(std::ssize(FindAllInScene<MineralSingle>()), nuggets);
    EXPECT_EQ(TilesManager::instance->tilesDestroyedCount, 1);
    Frames(1);
    EXPECT_FALSE(gold);
    // Breaking column 15 gives colliders to the three tiles that touch it from below, 14 to 16,
    // and to none beyond.
    for (int x = 13; x <= 17; ++x) EXPECT_EQ(bool(At(x, 1)->Get<Collider>()), x >= 14 && x <= 16) << x;
}

TEST_F(TilesTest, StoneYieldsOnlyToStrongTools) {
    // A fill value of 0 makes stone with a life of 30. Even a dig of 100 leaves it whole until
    // canDigStone is set, and then exactly 30 fells it.
    StartOnEarth([] { Fill(15, 0, 1, 1, 0); });
    At(15, 0)->Digged(100);
    EXPECT_EQ(At(15, 0)->life, 30);
    MiningToolDataManager::instance->canDigStone = true;
    At(15, 0)->Digged(30);
    EXPECT_FALSE(Stands(At(15, 0)));
}

TEST_F(TilesTest, ShapesFollowTheNeighboursThatStand) {
    StartOnEarth();
    // The tile in the middle of each picture; a dot is dug away.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"### ### ###", "fog"},         {"... ### ###", "topMid"},    {"... .## .##", "topLeft"},
        {"##. ##. ...", "bottomRight"}, {".## .## .##", "midLeft"},   {"... ##. ...", "singleRight"},
        {"... .#. .#.", "singleTop"},   {"... ### ...", "bridgeLR"},  {"#.# .#. #.#", "singleSingle"},
        {".## ### ###", "innerTL"},     {"##. ### ###", "innerTR"},   {"### ### .##", "innerBL"},
        {"### ### ##.", "innerBR"},     {".## ### ##.", "innerTLBR"}, {"##. ### ##.", "innerTRBR"},
        {".#. ### ###", "innerTLTR"},   {".#. ### .##", "topMid"},    {".#. ### .#.", "innerTLTRBLBR"}};
    // Six pictures to a line, five tiles apart, so that no picture's holes touch another. Picture
    // 7 is centred on column -10, row 15.
    const auto middle = [](int i) { return std::pair(-15 + 5 * (i % 6), 10 + 5 * (i / 6)); };
    for (int i = 0; i < std::ssize(cases); ++i) {
        const auto [x, row] = middle(i);
        // Each picture is 11 characters, three rows parted by spaces, so k % 4 is the column and k
        // / 4 the row. Character 10 is the lower right tile. The spaces at 3 and 7 are skipped
        // because only dots dig.
        for (int k = 0; k < 11; ++k) {
            if (cases[i].first[k] == '.') Break(x - 1 + k % 4, row - 1 + k / 4);
        }
    }
    Wait(0.2f);
    for (int i = 0; i < std::ssize(cases); ++i) {
        const auto [x, row] = middle(i);
        const std::string_view sprite = At(x, row)->tileSingleDisplay->tileSpriteRenderer->sprite->Name();
        // The name is compared up to its first underscore; a name without one is compared whole.
        EXPECT_EQ(sprite.substr(0, sprite.find('_')), cases[i].second) << cases[i].first;
    }
    EXPECT_EQ(At(29, 5)->tileSingleDisplay->thisTileType, TileSingleDisplay::TileType::AllDark) << "the world's side";
}

TEST_F(TilesTest, WhereTheShownChunksEndTheRockGoesOnUntilItIsDug) {
    StartOnEarth();
    Wait(0.7f);
    const auto sprite = [](int x, int row) {
        const std::string_view name = At(x, row)->tileSingleDisplay->tileSpriteRenderer->sprite->Name();
        return name.substr(0, name.find('_'));
    };
    // Column -20 is the edge of the shown chunks here. Its missing left side counts as rock, hence
    // topMid and not topLeft.
    ASSERT_FALSE(Grid().GetChunkByXY(-3, 0)->spawned);
    EXPECT_EQ(sprite(-20, 0), "topMid");
    EXPECT_EQ(sprite(-20, 4), "fog");
    EXPECT_EQ(sprite(-20, 10), "fog");
    EXPECT_EQ(At(0, 15)->tileSingleDisplay->tileSpriteRenderer->color.r, 1) << "the deep rows' shade is not on the fog";

    // This brings in chunk column -3, so column -21 exists and can be dug. Only the tile beside
    // the hole changes its shape.
    Grid().StreamAround({-25, 3});
    Break(-21, 0);
    Wait(0.2f);
    EXPECT_EQ(sprite(-20, 0), "topLeft");
    EXPECT_EQ(sprite(-20, 4), "fog");
}

TEST_F(TilesTest, AnAirPocketOpensRingByRingOnceItIsBrokenInto) {
    // The fill value 1 makes a pocket of 7 by 7 air tiles, columns 12 to 18 and rows 3 to 9.
    // Breaking the rock above it opens nothing; breaking its middle takes 3 by 3 tiles first and
    // all 49 in the end.
    StartOnEarth([] { Fill(12, 3, 7, 7, 1); });
    Break(15, 2);
    Wait(0.5f);
    EXPECT_EQ(TilesManager::instance->tilesDestroyedCount, 1);
    Break(15, 6);
    Wait(0.15f);
    EXPECT_EQ(TilesManager::instance->tilesDestroyedCount, 1 + 9);
    Wait(0.3f);
    EXPECT_EQ(TilesManager::instance->tilesDestroyedCount, 1 + 49);
    EXPECT_TRUE(At(15, 10)->showing);
}

TEST_F(TilesTest, ABombEatsOutwardToItsRadiusAndSparesStone) {
    StartOnEarth([] {
        Map().bombPointsList = {Cell(15, 10)};
        Fill(14, 10, 1, 1, 0);
    });
    Break(15, 10);
    Wait(0.25f);
    EXPECT_FALSE(At(16, 10));
    EXPECT_TRUE(At(17, 10)) << "it was hidden at the first blast";
    Wait(1);
    // This tile is two across and two down from the bomb, about 2.8 away, and is eaten. The one
    // four across is out of reach, and the stone right beside the bomb stands.
    EXPECT_FALSE(At(17, 12));
    EXPECT_TRUE(At(19, 10));
    EXPECT_TRUE(At(14, 10));
}

TEST_F(TilesTest, AFlowerRaisesFiveCharacterPointsAndAHardMineralWinsItsCell) {
    StartOnEarth([] {
        Map().flowerPointsList = {Cell(1, 0), Cell(15, 0)};
        Map().hardMineralPointsList = {Cell(15, 0)};
    });
    Break(15, 0);
    EXPECT_EQ(FindInScene<MineralSingle>()->thisMinetralValueType, MineralSingle::MineralValueType::Excellent);
    Break(1, 0);
    EXPECT_TRUE(Until(
        [&robot = *CharacterDataManager::instance] {
            // The points may fall on any of the three values, so the sum is checked. Exactly 5
            // also shows that the flower sharing a cell with the hard mineral gave nothing.
            return robot.strengthValue + robot.speedValue + robot.luckyValue == 5;
        },
        10));
}

TEST_F(TilesTest, GrassSproutsOnTunnelWallsOnly) {
    StartOnEarth();
    Wait(0.5f);
    GrassGrowManager::instance->GrassGrow();
    EXPECT_FALSE(FindInScene<TileGrass>());
    Break(15, 10);
    Wait(0.2f);
    GrassGrowManager::instance->GrassGrow();
    // Half a unit from the centre of the dug cell is the face of one of its walls.
    EXPECT_NEAR(Distance(FindInScene<TileGrass>()->Position(), Vec3(15.5f, -10.5f, 0)), 0.5f, 1e-4f);
}

TEST_F(TilesTest, TheMinimapShowsTunnelsAndTheRobot) {
    StartOnEarth();
    GroundTilesMapManager& map = *GroundTilesMapManager::instance;
    // Shifts columns by 30 and flips rows, since the texture's y runs upward: column 15, row 10 is
    // pixel (45, 69).
    const auto pixel = [&](int x, int row) { return map.mapTexture->GetPixel(x + 30, 79 - row).ToHex(); };
    Break(15, 10);
    EXPECT_EQ(pixel(15, 10), Color::white.ToHex());
    EXPECT_EQ(pixel(16, 11), map.earthTileColor.ToHex());
    EXPECT_EQ(pixel(17, 10), map.fogTileColor.ToHex());

    map.ShowPlayerPos(-1, 1);
    EXPECT_EQ(pixel(-1, 0), Color::green.ToHex());
    // Row 500 is off the map. After both calls the old marker has turned white, and (4, 0) keeps
    // its earth colour instead of turning green.
    map.ShowPlayerPos(-1, 500);
    map.ShowPlayerPos(4, 0);
    EXPECT_EQ(pixel(-1, 0), Color::white.ToHex());
    EXPECT_EQ(pixel(4, 0), map.earthTileColor.ToHex());
}

}  // namespace
