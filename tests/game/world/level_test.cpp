/*
 * Tests how a level becomes a world: the noise, the types of the waves, the rooms and their
 * contents, the maze, the fade to stone, and the blueprints in the chests. Most tests load a
 * planet, change its level data or generator settings, and run a single generation step again. As
 * worlds are random, the large test repeats each planet and accepts that some mazes cannot be
 * reached.
 */
#include <map>
#include <set>

#include "engine/base/noise.h"
#include "engine/render/texture.h"
#include "game/mining/chests/treasure_mineral.h"
#include "game/monsters/waves/monsters_map_data_so.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/world/planet_test.h"

namespace {

using LevelTest = PlanetTest;
using Strings = std::vector<std::string>;

/// Whether a robot that cannot dig stone gets from the road's far end to the maze's centre.
bool MazeCanBeWalked(const NoiseMapReader& map, float stoneValue) {
    const Vec3 roadEnd = map.mazeRoadPointsList.back();
    std::vector<std::pair<int, int>> open{{map.mazeCenterPos.x, map.mazeCenterPos.y}};
    std::set<std::pair<int, int>> seen;
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        // Low values are stone and block the way. The insertion fails for a cell seen before,
        // which keeps the search from going in circles.
        if (map.globalValues.At(x, y) < stoneValue || !seen.insert({x, y}).second) continue;
        // Map rows count downwards while the road's points have y upwards, hence the minus. With a
        // road end at y = -10, row 11 is high enough because -11 > -12; the column is not
        // compared.
        if (-y > roadEnd.y - 2) return true;
        open.insert(open.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }
    return false;
}

TEST(GradientNoise, IsSmoothAndUsesItsRange) {
    // Both start at the opposite end of the range, so the first samples replace them.
    float least = 1, most = 0;
    for (int step = -2000; step < 2000; ++step) {
        const float x = float(step) * 0.01f;
        // Walks a slanted line from x = -20 to 20 in steps of 0.01. The neighbour compared below
        // is moved in x alone.
        const float value = GradientNoise(x, 0.7f * x + 3);
        ASSERT_NEAR(value, GradientNoise(x + 0.01f, 0.7f * x + 3), 0.02f) << x;
        least = std::min(least, value);
        most = std::max(most, value);
    }
    EXPECT_LT(least, 0.25f);
    EXPECT_GT(most, 0.75f);
}

TEST_F(LevelTest, WavesAreMarkedAndNoEventTakesABossWave) {
    Generate(0);
    LevelMapDataSO& level = Level();
    level.monstersMapDataSO->wavesDataStringList.resize(10);
    // Waves count from 0. Wave 9 is the tenth and goes to the boss although a weapon is asked for
    // there, and 12 and -1 lie outside the ten waves and are ignored.
    level.weaponAppearsWaves = {2, 5, 9, 12, -1};
    level.bossWaveInterval = 10;
    level.InitWaveTypeMapList();
    const std::string m = "monster", w = "weapon", b = "boss", e = "specialEvent";
    EXPECT_EQ(level.waveTypeMapList, (Strings{m, m, w, m, m, w, m, m, m, b}));

    level.weaponAppearsWaves = {2};
    level.bossWaveInterval = 4;
    // Far more events than fit: five find a place. The first and last waves, the weapon's wave 2
    // and the boss interval's waves 3 and 7 stay free of them.
    level.specialEventCount = 50;
    level.InitWaveTypeMapList();
    EXPECT_EQ(level.waveTypeMapList, (Strings{m, e, w, b, e, e, e, m, e, m}));
}

TEST_F(LevelTest, EveryPlanetHasRoomForItsContentsAndAWayIntoItsMaze) {
    for (int planet = 0; planet < 5; ++planet) {
        Generate(planet);
        NoiseMapReader& map = Map();
        int walkable = 0;
        constexpr int worlds = 20;
        for (int i = 0; i < worlds; ++i) {
            SCOPED_TRACE(Level().Path());
            // Builds a new world on the loaded planet, which spares a change of scene for each of
            // the twenty. The point lists must be checked before the rooms are furnished, because
            // furnishing uses them up.
            map.SetGlobalValues();
            ASSERT_EQ(std::ssize(map.bigRoomPointsList), map.bigRoomCount);
            ASSERT_EQ(std::ssize(map.smallRoomPointsList), map.smallRoomCount);
            ASSERT_EQ(std::ssize(map.hardMineralPointsList), map.hardMineralCount);
            ASSERT_EQ(std::ssize(map.flowerPointsList), map.flowerCount);
            // The maze is a square of twice the radius on each side: a radius of 5 gives 10 * 10 =
            // 100 points.
            ASSERT_EQ(std::ssize(map.mazePointsList), 4 * map.mazeRadius * map.mazeRadius);
            for (Vec2 room : map.bigRoomPointsList) {
                // High values are air, so the room must be hollow 3 cells to the left of its point
                // and 3 rows below it.
                ASSERT_GT(map.globalValues.At(room.x - 3, room.y + 3), Level().airLayerValue);
            }
            walkable += MazeCanBeWalked(map, Level().stoneLayerValue);

            // Every room gets what the level asks for, and the cave its doorway.
            map.SpawnRoomsStuff();
            std::map<std::string, int> furnished;
            for (Ref<Node> stuff : map.roomStuffList) {
                const auto chest = stuff->Get<TreasureMineral>();
                // Chests are counted by their treasure type and other things by node name. A kind
                // that never came reads as 0 below, which matches a level that asks for none.
                ++furnished[chest ? std::string(EnumName(chest->thisTreasureType)) : stuff->name];
            }
            const LevelMapDataSO& asked = Level();
            EXPECT_EQ(furnished["BluePrint"], asked.bluePrintCount);
            EXPECT_EQ(furnished["Device"], asked.deviceCount);
            EXPECT_EQ(furnished["Relic"], asked.relicCount);
            EXPECT_EQ(furnished["TruckAbility"], asked.truckAbilityBoxCount);
            // One thing for each room, less the portals, which do not appear in this list.
            EXPECT_EQ(std::ssize(map.roomStuffList), map.bigRoomCount + map.smallRoomCount - asked.portalCount);
            EXPECT_EQ(bool(map.node->Find("caveEntrance")), asked.mazeSprite != nullptr);
        }
        // A road that runs off the world's side leaves the maze to those who can dig stone.
        EXPECT_GE(walkable, worlds * 3 / 4) << Level().Path();
    }
}

TEST_F(LevelTest, TheGroundFadesToStoneAndASmallMazePictureIsNotOverrun) {
    Generate(0);
    Texture grey(2, 2);
    grey.Fill(Color::grey);
    Level().mazeSprite = &grey;
    // Raises the open ground to the full value of 1, so that a lower value can only come from the
    // maze picture or the fade.
    Level().addValue = 1;
    Map().bottomRange = 40;
    Map().SetGlobalValues();

    const Vec2 maze = Map().mazeCenterPos;
    // The picture has 2 by 2 pixels, yet a cell 7 away from the centre still gets its grey of
    // about 0.5.
    EXPECT_NEAR(Map().globalValues.At(maze.x + 7, maze.y + 7), 0.5f, 0.01f);
    EXPECT_EQ(Map().globalValues.At(maze.x, maze.y), 1);
    // A column on the side away from the maze, which cannot disturb the fade there. Over the last
    // 40 rows the value falls by 1/40 a row: 1 at the start, 39/40 one row down, 1/40 in the last.
    const int farSide = maze.x < 30 ? 59 : 0, fadeStart = Map().worldHeight - 40;
    EXPECT_FLOAT_EQ(Map().globalValues.At(farSide, fadeStart), 1);
    EXPECT_FLOAT_EQ(Map().globalValues.At(farSide, fadeStart + 1), 39 / 40.f);
    EXPECT_NEAR(Map().globalValues.At(farSide, Map().worldHeight - 1), 1 / 40.f, 1e-6f);
}

TEST_F(LevelTest, ThePlanetsChestsHoldEveryBluePrint) {
    for (int planet = 0; planet < 5; ++planet) {
        Generate(planet);
        BluePrintAndUnlockManager& prints = *BluePrintAndUnlockManager::instance;
        // One find for each listed name, no more, since a further one would raise the flag checked
        // below by itself.
        for (size_t i = 0; i < Level().artifactBluePrintList.size(); ++i) prints.FondNextArtifactBluePrint();
        for (size_t i = 0; i < Level().unlockBluePrintList.size(); ++i) prints.FondNextBluePrint();
        EXPECT_FALSE(prints.allBluePrintsFond) << Level().Path() << " lists a name that gives nothing";
    }
    // Goes through the fields by reflection, so a blueprint added later is checked here without a
    // change. The finds of the five planets add up over the loop above.
    for (const Field& field : ClassOf<BluePrintAndUnlockManager>().Fields()) {
        // Trinkets lie in the caves, and the time crack needs no map.
        if (!field.name.ends_with("Got") || Contains(field.name, "Trink") || Contains(field.name, "PlanetF")) continue;
        EXPECT_EQ(BluePrintAndUnlockManager::instance->GetValueByString(std::string(field.name)), 1) << field.name;
    }
}

TEST_F(LevelTest, TheTutorialHasItsOwnLevelWhateverWasChosen) {
    // Leaves level 2 chosen in the settings, which the tutorial must ignore.
    Generate(2);
    Start("Open");
    Wait(0.2f);
    EXPECT_EQ(Level().Name(), "open");
    EXPECT_EQ(Map().currentLevelMapData->Name(), "open");
    EXPECT_EQ(LoadAll<LevelMapDataSO>("LevelMapDataSO").back()->Name(), "open");
    // Each wave of the data needs its own type, so the two lists have the same length.
    EXPECT_EQ(Level().waveTypeMapList.size(), Level().monstersMapDataSO->wavesDataStringList.size());
}

}  // namespace
