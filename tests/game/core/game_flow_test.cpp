/*
 * Drives scene changes, pauses and run endings through GameManager and checks what they do to the
 * time scale, the money and the records of runs. Sail and ReturnToHub wait until the new scene is
 * up, so managers can be read right after them. Game and Money look up the static instance on each
 * call, which keeps them usable across scene changes.
 */
#include "game/core/flow/game_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/core/records/game_round_data_manager.h"
#include "game/core/records/player_round_manager.h"
#include "game/core/records/round_data_manager.h"
#include "game/progression/money/money_manager.h"
#include "support/game_test.h"

namespace {

class GameFlowTest : public GameTest {
protected:
    static GameManager& Game() { return *GameManager::instance; }
    static MoneyManager& Money() { return *MoneyManager::instance; }

    void Sail() {
        Game().GoToPlanetScene();
        ASSERT_TRUE(UntilScene("Planet"));
    }
    void ReturnToHub() {
        Game().BackToSpaceScene();
        ASSERT_TRUE(UntilScene("Space"));
    }
    /// Passes the landing by.
    void StartRun() {
        Start("Planet");
        // Planet begins in GameState::Landing, so the state is moved on by hand instead of being
        // waited for.
        Game().thisGameState = GameState::TankMoving;
    }
};

TEST_F(GameFlowTest, EverySceneStartsAloneAndOnlyTheTutorialGetsAHeadStart) {
    const std::pair<std::string, GameState> scenes[] = {
        {"Menu", GameState::Idle},       {"Space", GameState::Idle},      {"Planet", GameState::Landing},
        {"Open", GameState::TankMoving}, {"GameEnding", GameState::Idle}, {"Landing", GameState::Idle}};
    for (const auto& [scene, state] : scenes) {
        SCOPED_TRACE(scene);
        Start(scene);
        EXPECT_EQ(Game().thisGameState, state);
        // Only the Open scene starts with levels already raised.
        EXPECT_EQ(DataManager::instance->miningDamageLevel, scene == "Open" ? 8 : 0);
        // Nothing is expected of these presses except that each scene gets through them.
        Press(Key::Escape);
        Press(PadButton::X);
    }
}

TEST_F(GameFlowTest, TheChosenSpeedOutlastsAPauseButNotItsScene) {
    StartRun();
    Game().thisGameSpeedState = GameSpeedState::EightTimes;
    Game().FondNewBluePrint();
    EXPECT_EQ(Time::Scale(), 0);
    Game().FondNewBluePrintConfirm();
    // The panel held time at 0; confirming brings back the chosen speed of 8, not 1.
    EXPECT_EQ(Time::Scale(), 8);

    // The scene is left while paused at speed 8, so neither the 0 nor the 8 may reach the hub.
    Game().GamePause();
    Game().GoToSpaceScene();
    ASSERT_TRUE(UntilScene("Space"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameFlowTest, TheMenuKeyDoesNotResumeBeneathAnotherPanel) {
    StartRun();
    Press(Key::Escape);
    // The second Escape closes the menu that the first one opened, so the blueprint panel alone
    // holds time when the later presses come.
    Press(Key::Escape);
    Game().FondNewBluePrint();
    Press(Key::Escape);
    for (PadButton button : {PadButton::Start, PadButton::X, PadButton::X}) Press(button);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(GameFlowTest, LosingTheTruckCostsAQuarterOnceAndSlowsTimeBriefly) {
    StartRun();
    Game().GameSpeedUp();
    Money().AddDiamond(16);
    Game().TruckDestroyed();
    Game().TruckDestroyed();
    Game().BackToSpaceButtonClick();
    EXPECT_EQ(Game().thisGameState, GameState::GameOver);
    // A quarter of 16 is 4, which leaves 12. A second loss would have left 9.
    EXPECT_EQ(Money().diamondTemporaryCount, 12);
    EXPECT_EQ(Time::Scale(), 0.15f);
    Wait(0.4f);
    // The slow motion gives way to the speed in force after GameSpeedUp, not to 1.
    EXPECT_EQ(Time::Scale(), 4);
}

TEST_F(GameFlowTest, TheTruckCannotBeLostAfterASafeReturn) {
    StartRun();
    Money().AddDiamond(16);
    // The return is asked for before the loss, so the state and all 16 diamonds stay as they are.
    Game().BackToSpaceButtonClick();
    Game().TruckDestroyed();
    EXPECT_EQ(Game().thisGameState, GameState::BackToSpace);
    EXPECT_EQ(Money().diamondTemporaryCount, 16);
}

TEST_F(GameFlowTest, ARunEndsOnceAndItsRecordIsNeverRewritten) {
    StartRun();
    Money().AddDiamond(7);
    Game().TruckDestroyed();
    Game().BackToSpaceScene();
    // The loss and two ways out follow one another before the hub is reached, yet they count as
    // one round.
    Game().GoToMenuScene();
    ReturnToHub();
    EXPECT_EQ(PlayerRoundManager::instance->playerRound, 1);
    const std::string written = ReadFile("roundData_1.json");
    // The record keeps the full 7 as got and a quarter of it, rounded down to 1, as lost.
    for (const char* member : {R"("roundIndex": 1)", R"("diamondGot": 7)", R"("diamondLost": 1)"})
        EXPECT_TRUE(Contains(written, member)) << written;

    Sail();
    Money().AddDiamond(50);
    // Quitting in the middle of the second run must not touch the file of the first.
    Quit();
    EXPECT_EQ(ReadFile("roundData_1.json"), written);
}

TEST_F(GameFlowTest, SailingAtOnceKeepsTheProgressAndClearsTheCounters) {
    StartRun();
    Money().AddDiamond(345);
    Money().AddGold(30);
    Money().AddGold(20);
    RoundDataManager::instance->MonstersKillCountPlusOne();
    ReturnToHub();
    EXPECT_EQ(RoundDataManager::instance->GetValueByString("goldGot"), 50);

    Sail();
    // The run's diamonds have moved to the lasting count, although the player sailed on without a
    // stop.
    EXPECT_EQ(Money().diamondCount, 345);
    EXPECT_EQ(RoundDataManager::instance->goldGot, 0);
    Money().AddGold(5);
    EXPECT_EQ(PlayerRoundManager::instance->playerRound, 1);
    EXPECT_EQ(PlayerRoundManager::instance->monsterKillCountTotal, 1);
    // The total grows as gold comes in: 50 from the first run and 5 from the one still under way.
    EXPECT_EQ(PlayerRoundManager::instance->goldCountTotal, 55);
}

TEST_F(GameFlowTest, ARestartDropsTheRunsMoneyButNotTheTotals) {
    StartRun();
    Money().AddDiamond(8);
    RoundDataManager::instance->UpgradeTimePlusOne();
    Game().GameRestartButtonClick();
    Frames(2);
    EXPECT_EQ(Game().thisGameState, GameState::Landing);
    // The sum shows that the 8 diamonds were dropped and not banked.
    EXPECT_EQ(Money().diamondTemporaryCount + Money().diamondCount, 0);
    EXPECT_EQ(RoundDataManager::instance->upgradeTime, 0);
    EXPECT_EQ(PlayerRoundManager::instance->upgradeTimeTotal, 1);
}

TEST_F(GameFlowTest, TheTutorialStaysOutOfTheTotals) {
    Start("Open");
    RoundDataManager::instance->MonstersKillCountPlusOne();
    RoundDataManager::instance->SetWaveReached(2);
    EXPECT_EQ(RoundDataManager::instance->monstersKilled, 1);
    // In the tutorial kills are still counted for the run, but the wave reached stays at 0.
    EXPECT_EQ(RoundDataManager::instance->waveReached, 0);
    EXPECT_EQ(PlayerRoundManager::instance->monsterKillCountTotal, 0);
}

TEST_F(GameFlowTest, TheHistoryShowsZerosForMissingAndDamagedRecords) {
    // The slot speaks of three runs. The first has no file, the second is cut short and the third
    // is whole.
    WriteFile("gameData.json", R"({"playerRoundTime": 3})");
    WriteFile("roundData_2.json", R"({"roundIndex": 2, "waveReached": )");
    WriteFile("roundData_3.json", R"({"roundIndex": 3, "waveReached": 9})");
    Start("Bare");
    GameRoundDataManager::instance->ShowAllSavedRoundData();
    std::vector<int> waves;
    for (const RoundData& run : GameRoundDataManager::instance->savedRoundDatas) waves.push_back(run.waveReached);
    // The list keeps one entry for each run, in order, so the third stays in third place.
    EXPECT_EQ(waves, (std::vector{0, 0, 9}));
    EXPECT_NE(ReadFile("roundData_2.json.damaged"), "");
    TakeErrors();
}

}  // namespace
