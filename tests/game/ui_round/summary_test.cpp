/*
 * Tests what follows a run: the summary panel, the experience bar with its level cards, and the
 * relics that the levels unlock. The tests mostly go through Return, which sets the old total and
 * the run's result by hand, goes home and waits for the panel. They then let the cards play, or
 * leave in the middle of them, and compare the unlock count.
 */
#include "engine/base/settings.h"
#include "engine/ui/slider.h"
#include "game/core/flow/game_manager.h"
#include "game/core/records/player_round_manager.h"
#include "game/core/records/round_data_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/unlocks/relic_unlock_manager.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/summary/game_over_panel.h"
#include "game/ui_round/summary/player_data_file_experience_panel.h"
#include "support/battle_test.h"

namespace {

class Summary : public BattleTest {
protected:
    static GameOverPanel& Panel() { return *MainCanvas::instance->currentGameOverPanel; }
    static PlayerDataFileExperiencePanel& Bar() { return *PlayerDataFileExperiencePanel::instance; }
    static std::string Unlocked() { return RelicUnlockManager::instance->GetRelicUnlockProgress(); }

    /// Goes home with that total behind and that much earned, and waits for the summary.
    void Return(float total, int earned) {
        PlayerRoundManager::instance->playerExperienceTotal = total;
        // A run earns one point plus one for every two waves when no tile was destroyed. For 12
        // points the wave is set to 2 * (12 - 1) = 22, and 22 / 2 + 1 gives 12 again.
        RoundDataManager::instance->waveReached = 2 * (earned - 1);
        RoundDataManager::instance->tilesDestroyedCount = 0;
        GameManager::instance->BackToSpaceButtonClick();
        ASSERT_TRUE(Until([] { return bool(MainCanvas::instance->currentGameOverPanel); }));
        Frames(2);
    }
};

TEST_F(Summary, ShowsThisRunAndTheHistoryKeepsIt) {
    MoneyManager::instance->AddDiamond(10);
    Wait(3);
    GameManager::instance->TruckDestroyed();
    Wait(2);
    EXPECT_TRUE(Shows("Round Index: 1"));
    EXPECT_TRUE(Shows("Diamond Lost: 2"));
    // Kept before leaving, because the history in the next scene must show this same time.
    const float length = RoundDataManager::instance->roundLastTime;
    EXPECT_GE(length, 3);

    Wait(5);
    ClickNode("GameOverPanel/back");
    ASSERT_TRUE(UntilScene("Space"));
    Play("call SpaceMainCanvas.ShowRoundDataPanel\nwait 0.2");
    EXPECT_TRUE(Shows(FormatNumber(length) + "s"));
}

TEST_F(Summary, OnlyTheTimeCrackCountsItsWavesOutOfAHundred) {
    Return(0, 1);
    Wait(2);
    EXPECT_FALSE(Panel().planetFiveWaveSlider->node->Active());

    // Set before the restart, so that the next run is played on level 5.
    Service<Settings>().SetInt("LevelIndex", 5);
    ClickNode("GameOverPanel/restart");
    Wait(1);
    Return(0, 3);
    Wait(2);
    EXPECT_TRUE(Shows("4/100"));
    EXPECT_EQ(Panel().planetFiveWaveSlider->value, 4);
}

TEST_F(Summary, EachLevelShowsOneCardInPlaceOfTheSummary) {
    // 8 + 12 = 20 crosses two level edges, so two cards come one after the other.
    Return(8, 12);
    ASSERT_TRUE(Until([&] { return Shows("Unlock new relic: Compensation"); }));
    Wait(6.5f);
    EXPECT_FALSE(Panel().node->Active());
    EXPECT_EQ(Bar().currentLevel, 2);

    ASSERT_TRUE(Until([&] { return Shows("Discount Today"); }));
    Press(Key::Return);
    Wait(1);
    EXPECT_TRUE(Panel().node->Active());
    EXPECT_EQ(Bar().playerCurrentExperience, 20);
    EXPECT_EQ(Unlocked(), "2/54");
}

TEST_F(Summary, ATotalOnALevelsEdgeGrantsItOnlyAfterTheNextRun) {
    // 8 + 1 = 9 lands exactly on an edge, which grants nothing yet. The next run starts from 9,
    // ends at 10 and gets that level.
    Return(8, 1);
    Wait(3);
    EXPECT_EQ(Unlocked(), "0/54");
    ClickNode("GameOverPanel/restart");
    Wait(1);
    EXPECT_EQ(PlayerRoundManager::instance->playerExperienceTotal, 9);
    Return(9, 1);
    Wait(3);
    EXPECT_EQ(Unlocked(), "1/54");
}

TEST_F(Summary, LeavingAtOnceGrantsEveryLevel) {
    Return(0, 20);
    ClickNode("GameOverPanel/back");
    ASSERT_TRUE(UntilScene("Space"));
    // The count and the total are read after a restart, so they must have been stored although no
    // card was waited for.
    Restart();
    EXPECT_EQ(Unlocked(), "3/54");
    EXPECT_EQ(PlayerRoundManager::instance->playerExperienceTotal, 20);
}

TEST_F(Summary, QuittingDuringACardGrantsTheRestOnce) {
    // Three levels lie between 8 and 34. The first card is already up when the game restarts, and
    // a level granted twice would raise the count above three.
    Return(8, 26);
    ASSERT_TRUE(Until([] { return !Panel().node->Active(); }));
    Restart();
    EXPECT_EQ(Unlocked(), "3/54");
}

}  // namespace
