/*
 * Runs the wave generator first on tables built in the tests, then on the shipped assets. The
 * early tests set a rule, a count or weights on a local table, call Init, and compare the
 * difficulties and wave strings it leaves behind. The sketch pad reaches such a table through
 * InitMap instead. The later tests load tables, levels and monster types and hold them against
 * each other, reading a wave as comma-separated tokens of type, letter and count. Start comes
 * first in each test.
 */
#include <map>
#include <set>

#include "game/monsters/monster.h"
#include "game/monsters/waves/monster_data_base_so.h"
#include "game/monsters/waves/monster_map_manager.h"
#include "game/monsters/waves/monsters_map_data_so.h"
#include "game/world/level/level_map_data_so.h"
#include "support/game_test.h"

namespace {

using DataType = MonstersMapDataSO::DataType;
using WaveTableTest = GameTest;

TEST_F(WaveTableTest, DifficultiesFollowTheirRuleAndSaturate) {
    Start();
    MonstersMapDataSO table;
    table.diffucultIntCount = 12;
    table.tenWaveLevel = true;
    table.Init();
    // The eleventh value drops to 72, half of 55 + 89 = 144, and the twelfth builds on the halved
    // value: 89 + 72 = 161.
    EXPECT_EQ(table.difficultIntList, (std::vector{1, 2, 3, 5, 8, 13, 21, 34, 55, 89, 72, 161}));

    // A hundred steps run far past the range of int under either rule. A sum that wrapped would
    // turn negative and break the sorted order, so the list has to stay at the largest int once it
    // gets there.
    table.diffucultIntCount = 100;
    table.tenWaveLevel = false;
    table.waveBeginValue = 3;
    table.wavePromoteA = 1.5f;
    for (DataType rule : {DataType::FBNQ, DataType::Multiple}) {
        table.thisDataType = rule;
        // The same table is initialised again, so Init must replace the old list: values appended
        // after the saturated ones would not be sorted.
        table.Init();
        EXPECT_TRUE(std::ranges::is_sorted(table.difficultIntList));
        EXPECT_EQ(table.difficultIntList.back(), std::numeric_limits<int>::max());
    }
    // The loop ends with Multiple in place. From 3, the value 4.5 becomes 5 and then 7.5 becomes
    // 8; truncating each step would give 6, and rounding only at the end 7.
    EXPECT_EQ(table.difficultIntList[2], 8);
}

TEST_F(WaveTableTest, ADifficultyIsWrittenAsItsTwoLeadingDigits) {
    Start();
    MonstersMapDataSO table;
    table.thisDataType = DataType::Idle;
    table.monsterNames = {"A", "B"};
    table.monsterProportionBaseValueSliders = {2, 2};
    table.difficultIntList = {10, 11, 100, 250, 20000, 1230000};
    table.diffucultIntCount = 6;
    table.Init();
    // Letters stand for decimal places, a for units up to e for ten thousands. So 250 is five b
    // and two c, while 10 and 100 stay whole as a_10 and b_10. Nothing lies above e, which
    // therefore takes 123 for 1230000.
    EXPECT_EQ(table.wavesDataStringList,
              (std::vector<std::string>{"A_a_10,B_a_10,", "A_a_1,B_a_1,A_b_1,B_b_1,", "A_a_0,B_a_0,A_b_10,B_b_10,",
                                        "A_b_5,B_b_5,A_c_2,B_c_2,", "A_d_0,B_d_0,A_e_2,B_e_2,",
                                        "A_d_0,B_d_0,A_e_123,B_e_123,"}));

    table.monsterProportionBaseValueSliders = {0, 0.3f};
    table.Init();
    // A weight of 0 keeps A out. B fills both places of the wave, each with the full count of 10,
    // although its weight is only 0.3.
    EXPECT_EQ(table.wavesDataStringList[0], "B_a_10,B_a_10,");

    table.thisDataType = DataType::Handmade;
    table.wavesDataStringList = {"A_e_1,"};
    table.Init();
    // diffucultIntCount is still 6 here, yet Init leaves the single written wave as it is.
    EXPECT_EQ(table.wavesDataStringList.size(), 1u);
}

TEST_F(WaveTableTest, TheSketchPadWritesDecimalDigits) {
    Start();
    MonstersMapDataSO table;
    table.wavePromoteA = 2;
    table.wavePromoteB = 1;
    const auto pad = NewNode("pad")->Add<MonsterMapManager>();
    pad->currentMapData = &table;
    pad->bombMonsterAdd = 0.4f;
    pad->InitMap();
    EXPECT_EQ(table.difficultIntList.at(3), 23);
    // The pad writes the higher digit first, the reverse of the table's order, and puts no comma
    // at the end: 23 is two of b, then three of a.
    EXPECT_EQ(pad->mapWaveList.at(3), "bomb_b_2,bomb_b_2,bomb_a_3,bomb_a_3");
}

TEST_F(WaveTableTest, TheShippedWavesAreBoundedAndUseEveryTypeButTheDummy) {
    Start();
    // The transparent comparator lets find take the string_view parts of a token directly.
    std::map<std::string, int, std::less<>> copies;
    for (auto type : LoadAll<MonsterDataBaseSO>("MonsterLevelDataSO")) {
        // A monster that splits counts for itself and its parts: with a split count of 2, each one
        // adds 3 to the crowd.
        copies[type->monsterType] = type->monsterSplitCount + 1;
    }
    // With the dummy gone from the map, a wave that names it fails the lookup below.
    copies.erase("floatingDamageTest");

    std::set<std::string> seen;
    for (auto table : LoadAll<MonstersMapDataSO>("WavesData")) {
        table->Init();
        for (std::string wave : table->wavesDataStringList) {
            // The wave is a copy, so the slashes are removed without touching the asset.
            std::erase(wave, '/');
            int crowd = 0;
            for (std::string_view token : Split(wave, ',')) {
                // The comma that ends a written wave leaves an empty last token.
                if (token.empty()) continue;
                const auto parts = Split(token, '_');
                const auto type = copies.find(parts.at(0));
                ASSERT_NE(type, copies.end()) << table->Path() << ": " << token;
                crowd += ParseNumber<int>(parts.at(2)).value() * type->second;
                seen.insert(type->first);
            }
            // The lower bound catches a wave whose counts are all zero.
            EXPECT_TRUE(crowd > 0 && crowd <= 500) << table->Path() << ": " << wave;
        }
    }
    // Only keys of copies enter seen, so equal sizes mean equal sets.
    EXPECT_EQ(seen.size(), copies.size());

    for (auto [level, waves] : {std::pair{0, 5}, {1, 7}, {2, 10}, {3, 15}, {4, 20}, {5, 100}}) {
        EXPECT_EQ(std::ssize(Load<MonstersMapDataSO>(fmt::format("WavesData/level_{}", level))->wavesDataStringList),
                  waves);
    }
    // The time crack's siege climbs all the way, but its crowds stay short of the fifth level, whose insects no truck
    // could wear down.
    const auto siege = Load<MonstersMapDataSO>("WavesData/level_5");
    EXPECT_TRUE(std::ranges::is_sorted(siege->difficultIntList));
    // The list is sorted, so its last value speaks for all. The letter e belongs to the fourth
    // power of the base, which is 10000 for a base of 10.
    EXPECT_LT(siege->difficultIntList.back(), std::pow(siege->lifeBaseValue, 4));
    for (const char* table : {"WavesData/level_5", "WavesData/boss_5"}) {
        for (const std::string& wave : Load<MonstersMapDataSO>(table)->wavesDataStringList)
            EXPECT_FALSE(Contains(wave, "_e_")) << wave;
    }
}

TEST_F(WaveTableTest, EveryPlanetEndsWithItsOwnBossAndEveryBossWaveIsWritten) {
    Start();
    std::set<std::string> planetBosses;
    const auto types = LoadAll<MonsterDataBaseSO>("MonsterLevelDataSO");
    const auto levels = LoadAll<LevelMapDataSO>("LevelMapDataSO");
    for (int index = 0; index < 6; ++index) {
        const LevelMapDataSO& level = *levels.at(index);
        SCOPED_TRACE(level.Path());
        const int waves = level.monstersMapDataSO->diffucultIntCount;
        const auto& bossWaves = level.bossMapDataSO->wavesDataStringList;
        // Whole division: a boss comes once per full interval. On the five planets the interval
        // equals the wave count, which leaves one boss wave, the last.
        EXPECT_EQ(std::ssize(bossWaves), waves / level.bossWaveInterval);
        if (index < 5) {
            EXPECT_EQ(level.bossWaveInterval, waves);
        }
        for (const std::string& wave : bossWaves) {
            const std::string boss(Split(wave, '_').at(0));
            const auto type = std::ranges::find(types, boss, &MonsterDataBaseSO::monsterType);
            ASSERT_NE(type, types.end()) << boss;
            EXPECT_TRUE(Contains(boss, "boss"));
            EXPECT_TRUE(Spawn<Monster>((*type)->monsterPrefab)->isBossMonster) << boss;
            if (index < 5) planetBosses.insert(boss);
        }
    }
    // Each planet adds one name, so five different names mean that no boss is shared. The sixth
    // level is kept out of the set and may repeat them.
    EXPECT_EQ(planetBosses.size(), 5u);
}

TEST_F(WaveTableTest, EachPlanetBringsKindsThatNoEarlierPlanetSent) {
    Start();
    const auto levels = LoadAll<LevelMapDataSO>("LevelMapDataSO");
    std::set<std::string> met;
    for (int index = 0; index < 5; ++index) {
        const auto& kinds = levels.at(index)->monstersMapDataSO->monsterNames;
        EXPECT_TRUE(std::ranges::any_of(kinds, [&](const std::string& kind) { return !met.contains(kind); }))
            << levels.at(index)->Path();
        // Added only after the check, or a planet would be compared with its own kinds.
        met.insert(kinds.begin(), kinds.end());
    }
}

}  // namespace
