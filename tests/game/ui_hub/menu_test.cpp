/*
 * Walks through the menu by its visible labels: start, language, credits, links, save slots and
 * the closing screens. Several tests call Start a second time to see whether a choice survives a
 * restart, and others prepare a setting, a callback or a broken file before the click or start
 * that meets it.
 */
#include "engine/app/application.h"
#include "engine/base/settings.h"
#include "game/progression/money/money_manager.h"
#include "game/ui_hub/menu/game_file_panel.h"
#include "support/game_test.h"

namespace {

using MenuTest = GameTest;

TEST_F(MenuTest, StartLeadsToTheTutorialUntilItHasBeenPlayed) {
    Start();
    ClickLabel("Start");
    EXPECT_TRUE(UntilScene("Open"));
    Start();
    Play("set OpenScenePlayedManager.openScenePlayed true\nwait 0.2\npad a");
    EXPECT_TRUE(UntilScene("Space"));
}

TEST_F(MenuTest, TheLanguageChangesAtOnceAndLasts) {
    Start();
    ClickLabel("Language");
    ClickLabel("简体中文");
    ClickLabel("返回");
    EXPECT_TRUE(Shows("开始游戏"));
    Start();
    EXPECT_TRUE(Shows("开始游戏"));
}

TEST_F(MenuTest, TheVersionLogOpensOnTheNewestAndWraps) {
    Start();
    ClickLabel("Credits");
    EXPECT_TRUE(Shows("2/2") && Shows("The long haul"));
    ClickNode("versions/next");
    EXPECT_TRUE(Shows("1/2") && !Shows("The long haul"));
    // From the first entry, going back wraps round to the second, just as going forward wrapped
    // from the second to the first.
    ClickNode("versions/last");
    EXPECT_TRUE(Shows("2/2"));
}

TEST_F(MenuTest, OnlyAnAddressThatIsSetOpens) {
    Start();
    std::vector<std::string> opened;
    // The callback replaces the browser, so addresses are recorded instead of opened. Only the
    // discussion address is set, so the store button must add nothing.
    Service<Application>().browser = [&](const std::string& url) { opened.push_back(url); };
    Service<Settings>().SetString("discussionPageUrl", "https://example.org/talk");
    ClickNode("buttons/store");
    ClickNode("buttons/feedback");
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/talk"});
}

TEST_F(MenuTest, SlotsStayApartAndDeletingWipesOnlyTheChosenOne) {
    Start();
    ClickLabel("Saves");
    for (int slot = 1; slot <= 3; ++slot) {
        ClickNode(fmt::format("slot{}/title", slot));
        EXPECT_EQ(MoneyManager::instance->diamondCount, 0);
        // The slots get 100, 200 and 300 diamonds, so a mix-up between them shows in the amount.
        MoneyManager::instance->AddDiamondInSpace(slot * 100);
    }
    ClickLabel("Delete");
    ClickNode("slot2/title");
    // Choosing another slot withdraws the open question, so a later confirmation cannot hit the
    // wrong slot.
    EXPECT_FALSE(GameFilePanel::instance->delateCurrentFileConfirmPanel->Active());
    ClickLabel("Delete");
    ClickLabel("Keep");
    EXPECT_EQ(MoneyManager::instance->diamondCount, 200);

    // Wiping a slot must also reset this choice, which is kept in the settings.
    Service<Settings>().SetInt("drillChildTypeIndex", 2);
    ClickLabel("Delete");
    ClickNode("question/wipe");
    EXPECT_EQ(Service<Settings>().GetInt("drillChildTypeIndex"), 0);

    Start();
    ClickLabel("Saves");
    // Slots are indexed from zero, so 1 is slot 2, the last one chosen before the restart.
    EXPECT_EQ(GameFilePanel::instance->currentFileIndex, 1);
    for (const auto& [card, diamonds] : {std::pair("slot1/title", 100), {"slot2/title", 0}, {"slot3/title", 300}}) {
        ClickNode(card);
        EXPECT_EQ(MoneyManager::instance->diamondCount, diamonds) << card;
    }
}

TEST_F(MenuTest, ADamagedSlotSaysSoOnItsCard) {
    // The JSON breaks off after a key, so it cannot be parsed.
    WriteFile("gameData2.json", "{\"playerRoundTime\": ");
    Start();
    ClickLabel("Saves");
    EXPECT_TRUE(Shows("damaged"));
    TakeErrors();
}

TEST_F(MenuTest, TwoClicksLeadThroughTheClosingScreensToTheHub) {
    Start("GameEnding");
    EXPECT_FALSE(Shows("Thank you"));
    ClickAt({10, 10});
    EXPECT_TRUE(Shows("Thank you"));
    ClickAt({10, 10});
    EXPECT_TRUE(UntilScene("Space"));
}

}  // namespace
