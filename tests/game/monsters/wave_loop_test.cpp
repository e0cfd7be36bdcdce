/*
 * Follows waves from the countdown through the batches to the moment the index goes up. BeginWave
 * takes a wave as text, monsters wait in toActiveMonstersList until their batch is let in, and the
 * wave ends when none are pending or alive. Further tests cover formations and the gold recorded
 * for each wave.
 */
#include "game/core/flow/game_manager.h"
#include "game/monsters/kinds/oddities.h"
#include "game/monsters/waves/monsters_map_data_so.h"
#include "game/monsters/waves/wave_data_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/world/tiles/tiles_grid_chunk_manager.h"
#include "support/battle_test.h"

namespace {

using State = MonsterManager::MonstersState;

class WaveLoopTest : public BattleTest {
protected:
    static void KillAll() { Waves().CircleDamage({}, 1000, 1e9f); }
    static Vec3 PendingAt(int index) { return Waves().toActiveMonstersList.at(index)->Position(); }
};

TEST_F(WaveLoopTest, TheCountdownRunsOnlyInOpenPlay) {
    Waves().monsterWaveTimePause = false;
    GameManager& game = *GameManager::instance;
    // Each flag is held alone for a while, so one that failed to stop the countdown would leave
    // time on the timer checked below.
    for (bool* hold : {&game.relicChoosing, &game.minerInCave, &game.minerInSpecialRoom}) {
        *hold = true;
        Wait(0.2f);
        *hold = false;
    }
    EXPECT_EQ(Waves().monsterSpawnTimer, 0);
    Waves().waveInterval = 1;
    Wait(1.1f);
    EXPECT_EQ(Waves().thisMonsterState, State::AtLeastOneMonster);
    EXPECT_EQ(Waves().waveInterval, 4);
}

TEST_F(WaveLoopTest, MonstersComeInBatchesAndTheLastEndsTheWave) {
    Waves().currentMonstersMapDataSO->monsterGroupMonsterCountMax = 4;
    Waves().currentMonstersMapDataSO->monsterGroupsInterval = 2;
    BeginWave("mosquito_a_2,/walker_c_3,");
    Wait(1.2f);
    ASSERT_EQ(Waves().monsters.size(), 4u);
    EXPECT_EQ(Waves().monsters[0]->experienceDropChance, 0.5f);
    KillAll();
    // The whole first batch is dead, but others are still pending, so the wave goes on.
    EXPECT_EQ(Waves().waveIndex, 0);

    // One of the three still waiting is destroyed before its turn. Two come in, and the wave must
    // end without the third.
    Waves().toActiveMonstersList[0]->node->DestroyNow();
    Wait(2);
    ASSERT_EQ(Waves().monsters.size(), 2u);
    EXPECT_EQ(Waves().monsters[0]->lifeCurrent, 3 * 3.75f * 625);
    KillAll();
    EXPECT_EQ(Waves().waveIndex, 1);
    EXPECT_EQ(Waves().thisMonsterState, State::NoMonsters);
}

TEST_F(WaveLoopTest, AWaveOfNothingEndsAndBadTokensAreSkipped) {
    BeginWave("normal_a_0,yeti_a_2,normal_a_many,normal,");
    Wait(1.2f);
    // Two of the entries report an error; none brings a monster, so the wave ends by itself.
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(Waves().waveIndex, 1);
}

TEST_F(WaveLoopTest, ALateGroupIsStillLetIn) {
    BeginWave("///////////////normal_a_1,");
    ASSERT_TRUE(Until([] { return !Waves().monsters.empty(); }, 10));
    EXPECT_EQ(Waves().waveIndex, 0);
}

TEST_F(WaveLoopTest, AMothersGlidersHoldTheWaveAndStraysDoNotEndIt) {
    BeginWave("mother_a_1,");
    Wait(1.2f);
    const auto mother = Waves().monsters.at(0).As<MonsterMother>();
    mother->SummonMonsters();
    mother->Dead();
    Frames();
    EXPECT_EQ(Waves().waveIndex, 0);
    KillAll();
    // This stray dies after the wave is over, and the index must stay at 1.
    PlaceStill({5, 5})->Dead();
    EXPECT_EQ(Waves().waveIndex, 1);
}

TEST_F(WaveLoopTest, NoWaveEndsAfterTheTruckIsDestroyed) {
    BeginWave("normal_a_1,");
    Wait(1.2f);
    GameManager::instance->TruckDestroyed();
    EXPECT_EQ(Waves().monsters.at(0)->thisMonsterEnum, Monster::MonsterEnum::MoveAway);
    KillAll();
    EXPECT_EQ(Waves().waveIndex, 0);
}

TEST_F(WaveLoopTest, TheBossWaveIsTheLast) {
    // Three monsters show that the wave came from this boss list and not from the text given to
    // BeginWave, which asks for one.
    Waves().currentBossMapDataSO->wavesDataStringList = {"frog_a_3,"};
    Waves().SkipToBossWave();
    BeginWave("normal_a_1,");
    Wait(1.2f);
    EXPECT_EQ(Waves().monsters.size(), 3u);
    KillAll();
    Waves().monsterWaveTimePause = false;
    Wait(1);
    EXPECT_TRUE(Waves().allWavesSpawned);
    // The countdown is free to run here, yet the timer stays at 0 because no wave is left to wait
    // for.
    EXPECT_EQ(Waves().monsterSpawnTimer, 0);
}

TEST_F(WaveLoopTest, FormationsKeepTheirShapeAndStayInsideTheWorld) {
    Waves().SpawnMonsterGroup("normal_a_25");
    // Whole-number division puts ten to a ring: the first ten at about 20 from the origin, the
    // next at 30, the last five at 40, each within a tenth or so.
    for (int i = 0; i < 25; ++i) EXPECT_NEAR(Length(PendingAt(i)) / (20 + i / 10 * 10), 1, 0.101f) << i;

    Waves().toActiveMonstersList.clear();
    TilesGridChunkManager::instance->worldEdgeLeft = -30;
    Waves().SpawnMonsterGroup("frog_a_7");
    EXPECT_NEAR(PendingAt(4).x, -29.8f, 0.2f);
    EXPECT_NEAR(PendingAt(6).x, 32.2f, 0.2f);

    Waves().SpawnMonsterGroup("floatingDamageTest_a_9");
    // The seven frogs were not cleared, so index 7 + 8 is the ninth dummy.
    EXPECT_EQ(PendingAt(7 + 8), Vec3(7, 3.5f, 0));
}

TEST_F(WaveLoopTest, TheRecorderBooksOrGrantsGoldByWave) {
    WaveDataManager& recorder = *WaveDataManager::instance;
    MoneyManager& money = *MoneyManager::instance;
    money.AddGold(3);
    BeginWave("normal_a_1,");
    money.AddGold(7);
    ASSERT_EQ(recorder.waveDataList.size(), 2u);
    EXPECT_EQ(recorder.waveDataList[0]->thisWaveMoneyCount, 3);
    EXPECT_EQ(recorder.waveDataList[1]->thisWaveMoneyCount, 7);

    const int before = money.goldCount;
    recorder.thisWaveDataStateEnum = WaveDataManager::waveDataStateEnum::Adding;
    recorder.targetAddMoneyCountList = {40};
    // The list has one entry, so the first wave grants 40 and the next nothing. The grant is not
    // booked either: the record still reads 7.
    recorder.WaveBegin();
    Waves().WaveIndexPlusOne();
    recorder.WaveBegin();
    EXPECT_EQ(money.goldCount, before + 40);
    EXPECT_EQ(recorder.currentWaveData->thisWaveMoneyCount, 7);
}

}  // namespace
