/*
 * Plays special-event waves in a running battle and checks their damage, rewards and effect on the
 * wave counter. A test either forces the countdown to end or spawns an event directly, then polls
 * the wave manager's state until it changes. An event wave goes from NoMonsters to SpecialEvent
 * and back, and finishing it advances waveIndex. Level map data decides which waves are events and
 * which kinds of event may appear, so the tests edit it in place.
 */
#include "game/progression/events/special_events.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/flow/game_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/truck/miner_truck.h"
#include "game/truck/truck_life.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"
#include "game/ui_round/hud/monster_wave_time_panel.h"
#include "game/ui_round/hud/small_panels.h"
#include "game/world/level/level_map_data_so.h"
#include "support/battle_test.h"

namespace {

using State = MonsterManager::MonstersState;

class SpecialEventsTest : public BattleTest {
protected:
    void SetUp() override {
        // The base set-up must come first, because the next line dereferences TruckLife::instance.
        BattleTest::SetUp();
        TruckLife& truck = *TruckLife::instance;
        truck.tankLifeMax = truck.tankLifeCurrent = 1000;
    }

    // Returns a reference, so changes reach the level's own list. Entry 0 belongs to the first
    // wave.
    static std::vector<std::string>& WaveTypes() {
        return GameManager::instance->currentLevelMapData()->waveTypeMapList;
    }
    /// Lets the countdown run out now.
    static void CountdownEnds() { Waves().monsterSpawnTimer = Waves().waveInterval + 1; }
};

TEST_F(SpecialEventsTest, AMeteorShowerIsAWaveThatHurtsTheTruckAndLeavesDiamondsForIt) {
    WaveTypes().at(0) = "specialEvent";
    const float interval = Waves().waveInterval;
    CountdownEnds();
    ASSERT_TRUE(Until([] { return Waves().thisMonsterState == State::SpecialEvent; }, 1));
    EXPECT_TRUE(DialogueCanvas::instance->dialoguing);
    // Return is pressed again on every poll, so a dialogue of several pages is clicked through to
    // its end.
    ASSERT_TRUE(Until(
        [&] {
            Press(Key::Return);
            return !DialogueCanvas::instance->dialoguing;
        },
        5));

    // Meteors chip the shield, a quarter at a time, though no monster wave runs.
    const float life = TruckLife::instance->tankLifeCurrent;
    EXPECT_TRUE(Until([] { return Waves().thisMonsterState == State::NoMonsters; }, 17));
    const float lost = life - TruckLife::instance->tankLifeCurrent;
    EXPECT_GT(lost, 0);
    // Passes only for multiples of 0.25: a loss of 2.75 gives 11, while 2.6 would give 10.4.
    // Quarters are exact in binary, so comparing floats for equality works here.
    EXPECT_EQ(lost * 4, std::round(lost * 4));
    EXPECT_EQ(Waves().waveIndex, 1);
    EXPECT_EQ(Waves().waveInterval, interval);
    // The panel counts from one, so waveIndex 1 reads "2".
    EXPECT_EQ(MonsterWaveTimePanel::instance->waveIndexText->text, "2");
    EXPECT_TRUE(TruckReturnPanel::instance->returnButton->node->Active());

    // The stones lie on the ground, and each gives the truck one diamond.
    auto stones = FindAllInScene<MeteorDiamondStone>();
    ASSERT_FALSE(stones.empty());
    const int diamonds = MoneyManager::instance->diamondTemporaryCount;
    for (auto stone : stones) EXPECT_NEAR(stone->Position().y, 0, 0.01f);
    MinerTruck::instance->SetPosition({stones[0]->Position().x, MinerTruck::Where().y, 0});
    EXPECT_TRUE(Until([&] { return MoneyManager::instance->diamondTemporaryCount > diamonds; }, 5));
    // Leaves time for surplus payments to arrive before the upper bound is checked. The truck may
    // reach several stones, so the bound is one diamond for each.
    Wait(1);
    EXPECT_LE(MoneyManager::instance->diamondTemporaryCount, diamonds + std::ssize(stones));

    // Then the countdown runs again, for the next wave.
    Waves().monsterWaveTimePause = false;
    Waves().waveInterval = 1;
    EXPECT_TRUE(Until([] { return Waves().thisMonsterState == State::AtLeastOneMonster; }, 3));
}

TEST_F(SpecialEventsTest, NoEventTakesABossWavesPlace) {
    WaveTypes().assign(WaveTypes().size(), "specialEvent");
    // Waves are indexed from zero: with an interval of 10, index 9 would be the tenth wave, the
    // boss's.
    Waves().waveIndex = Waves().bossWaveInterval - 1;
    CountdownEnds();
    // Waits for any change of state, so a wrongly chosen event shows up in the next check instead
    // of as a timeout.
    ASSERT_TRUE(Until([] { return Waves().thisMonsterState != State::NoMonsters; }, 1));
    EXPECT_EQ(Waves().thisMonsterState, State::AtLeastOneMonster);
}

TEST_F(SpecialEventsTest, OxenPassThroughTheWaveAndPayWhenKilled) {
    // The herd is spawned without the countdown, so the state has to be set by hand.
    Waves().thisMonsterState = State::SpecialEvent;
    Spawn("SpecialEvents/migrationOxRoot", MinerTruck::Where());
    ASSERT_TRUE(Until([] { return Waves().monstersList.size() == 3; }, 1));
    // The first group shot down at once does not end the wave while the others are still coming.
    const int gold = MoneyManager::instance->goldCount;
    // Iterates over a copy, because killed oxen leave monstersList during the loop.
    for (auto ox : std::vector(Waves().monstersList)) ox->Hitted(1e9f);
    EXPECT_TRUE(Waves().monstersList.empty());
    Wait(0.5f);
    EXPECT_EQ(Waves().thisMonsterState, State::SpecialEvent);
    EXPECT_TRUE(Until([&] { return MoneyManager::instance->goldCount > gold; }, 10));
    EXPECT_TRUE(Until([] { return Waves().thisMonsterState == State::NoMonsters; }, 30));
    EXPECT_EQ(Waves().waveIndex, 1);
    // The test itself shoots only the first three, so the total also counts the oxen that came
    // later.
    EXPECT_EQ(Waves().monsterKilledCount, 30);
}

TEST_F(SpecialEventsTest, WhereNothingIsDugASpecialWaveIsAsOftenAHerdOfOxen) {
    const auto count = [](auto found) { return std::ssize(found); };
    for (bool noMining : {false, true}) {
        GameManager::instance->currentLevelMapData()->noMining = noMining;
        // Counts taken beforehand keep events left from the first pass out of the second pass's
        // result.
        const auto showers = count(FindAllInScene<MeteorShowerRoot>()),
                   herds = count(FindAllInScene<MigrationOxRoot>());
        for (int i = 0; i < 16; ++i) SpecialEventsManager::instance->SpawnSpecialEvent();
        Frames(1);
        const auto newHerds = count(FindAllInScene<MigrationOxRoot>()) - herds;
        EXPECT_EQ(count(FindAllInScene<MeteorShowerRoot>()) - showers + newHerds, 16);
        if (noMining) {
            // With even odds, 16 draws all of one kind happen about once in 32768 runs, so both
            // bounds are practically stable.
            EXPECT_GT(newHerds, 0);
            EXPECT_LT(newHerds, 16);
        } else {
            EXPECT_EQ(newHerds, 0);
        }
    }
    // The flag sits in the level's data, not in the fixture. No ASSERT comes before this line, so
    // a failed check still reaches it.
    GameManager::instance->currentLevelMapData()->noMining = false;
}

}  // namespace
