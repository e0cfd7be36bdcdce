/*
 * Checks the language of play scripts by running short scripts in small scenes and comparing what
 * they print or throw. A line that fails surfaces from Play as a std::runtime_error, whose text
 * the tests search for the place and the reason. Several tests call Play more than once on one
 * launch, so the game's state carries over from script to script while watches do not.
 */
#include "engine/app/application.h"
#include "engine/render/screen.h"
#include "support/game_test.h"

namespace {

using PlaytestTest = GameTest;

TEST_F(PlaytestTest, ClicksByLabelAndByPathWithMouseOrFinger) {
    for (bool touch : {false, true}) {
        // Set before Start, which launches anew with these options, so each round begins with its
        // own input and without the gold of the last.
        options.touch = touch;
        Start("Buttons");
        // One click goes by label and one by a part of the path. Each earns 5, so 10 shows that
        // both landed.
        EXPECT_EQ(Play(R"(click "Earn gold"
                          click canvas/earn  # Enough of its path.
                          get MoneyManager.goldCount)"),
                  "10\n");
    }
}

TEST_F(PlaytestTest, ReadsWritesAndComparesEachKindOfValue) {
    Start("Bare");
    // Only the three get lines print, so the expected text holds three lines; the others pass in
    // silence or throw. The until has 0 seconds to wait and passes because 0.3 <= 1 holds already.
    EXPECT_EQ(Play(R"(set GameManager.thisGameState Mining
                      get GameManager.thisGameState
                      expect GameManager.thisGameState != Idle
                      set GameManager.scaleMultiplier 0.3
                      expect GameManager.scaleMultiplier == 0.3
                      until GameManager.scaleMultiplier <= 1 0
                      set GameRoundDataManager.fileName "two words"
                      get GameRoundDataManager.fileName
                      expect GameRoundDataManager.roundData.roundIndex < 1
                      call DebugManager.ChangeValue superDig true
                      expect DebugManager.superDig == true
                      set Camera.position 3,-5
                      get Camera.position.y)"),
              "Mining\ntwo words\n-5\n");
}

TEST_F(PlaytestTest, ALineThatFailsSaysWhereAndWhy) {
    Start("Buttons");
    // Each pair is a command and a piece of the reason expected for its failure. All of them run
    // in the same launch, one after another.
    const std::pair<std::string, std::string> cases[] = {
        {"dance", "no such command"},
        {"wait", "expected wait SECONDS"},
        {"wait soon", "expected a number"},
        {"key hyper", "no key hyper"},
        {"click \"Earn", "quote is not closed"},
        {"click \"Spend\"", "no label reads"},
        {"click \"Covered\"", "is covered by canvas/shade"},
        {"click canvas/hidden", "is hidden"},
        {"click canvas/away", "is off screen"},
        {"expect MoneyManager.goldCount > 0", "it is 0"},
        {"expect MoneyManager.goldCount = 0", "expected one of =="},
        {"expect MoneyManager.silver != 0", "no field silver"},
        {"expect GameManager.thisGameState != Asleep", "Asleep"},
        {"expect GameManager.gamePausing != yes", "true or false"},
        {"until MoneyManager.goldCount > 0 0.5", "after 0.5 s it is 0"},
        {"until TextSwitch.active == true 0.1", "has no TextSwitch"},
        {"set MoneyManager.goldCount 1.5", "not 1.5"},
        {"call MoneyManager.AddGold", "no operation"},
        {"spawn Prefab/nothing 0 0", "Prefab/nothing"},
        {"bot fly", "expected bot run, bot campaign or bot dig"},
        {"bot run 5", "expected bot run, bot campaign or bot dig"},
        {"bot dig", "no run to dig in"},
        {"resize 800.5 600", "whole pixels"},
    };
    for (const auto& [line, reason] : cases) {
        try {
            Play("\n" + line);
            // Reached only if Play did not throw.
            ADD_FAILURE() << line << " passed";
        } catch (const std::runtime_error& failure) {
            EXPECT_TRUE(Contains(failure.what(), "script:2: " + line + ": ")) << failure.what();
            EXPECT_TRUE(Contains(failure.what() + line.size(), reason)) << failure.what();
        }
    }
}

TEST_F(PlaytestTest, AResizedScreenIsLaidOutAgainAndKeepsItsSizeThroughARestart) {
    Start("Buttons");
    // The click comes after the resize, so the button must be found and hit in the new layout.
    EXPECT_EQ(Play(R"(resize 800 600
                      click "Earn gold"
                      get MoneyManager.goldCount)"),
              "5\n");
    Play("restart");
    EXPECT_EQ(Screen::Size(), Vec2(800, 600));
}

TEST_F(PlaytestTest, ALoggedErrorFailsTheScript) {
    Start("Bare");
    // Any component will do to hang the timer on. The error comes 0.1 seconds into the script's
    // wait, so it is a running line that has to notice it. The script must also take the error, or
    // TearDown would report it again.
    FindInScene<Component>()->After(0.1f, [] { LogError("on purpose"); });
    EXPECT_THROW(Play("wait 1"), std::runtime_error);
}

TEST_F(PlaytestTest, AGameThatQuitsIsSavedAndCanOnlyBeLaunchedAgain) {
    Start("Bare");
    Play("call MoneyManager.AddDiamondInSpace 4");
    // The next script still runs without a failure, and only the one after it finds no game to
    // work on.
    Service<Application>().Quit();
    Play("key space");
    EXPECT_THROW(Play("texts"), std::runtime_error);
    // The restart comes after the quit, so the 4 diamonds can only come from what was saved.
    EXPECT_EQ(Play("restart\nget MoneyManager.diamondCount"), "4\n");
}

TEST_F(PlaytestTest, AWatchFailsOnTheFrameItBreaksKeepsItsHighestAndEndsWithItsScript) {
    Start("Buttons");
    // Two clicks bring the gold to 10 and the set lowers it to 5, yet the bare watch at the end
    // reports 10, the highest value seen.
    EXPECT_EQ(Play(R"(watch MoneyManager.goldCount < 25
                      click "Earn gold"
                      click "Earn gold"
                      set MoneyManager.goldCount 5
                      wait 0.1
                      watch)"),
              "MoneyManager.goldCount reached 10\n");
    try {
        Play("watch MoneyManager.goldCount <= 12\nclick \"Earn gold\"\nclick \"Earn gold\"\nwait 1");
        ADD_FAILURE() << "the watch let 15 by";
    } catch (const std::runtime_error& failure) {
        EXPECT_TRUE(Contains(failure.what(), "script:3: click")) << failure.what();
        EXPECT_TRUE(Contains(failure.what(), "no longer holds: it is 15")) << failure.what();
    }
    // The watches of a script that has ended watch no more.
    EXPECT_EQ(Play("click \"Earn gold\"\nwatch"), "");
}

}  // namespace
