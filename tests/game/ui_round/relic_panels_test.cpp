/*
 * Plays the relic, trinket and scroll panels within a battle, by clicks, keys and pad, and checks
 * what the run holds afterwards. A test of an offer opens it through the game manager, opens the
 * chest where there is one, picks or closes, and then reads the relic bar or the managers that
 * count what was gained. Whether the time scale has left zero tells whether the panel has let play
 * go on.
 */
#include "engine/ui/text.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/data/trinket_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/run_holders.h"
#include "game/core/named_fields.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/unlocks/relic_unlock_manager.h"
#include "game/ui_round/relics/relic_choose_panel.h"
#include "game/ui_round/relics/relic_display_panel.h"
#include "game/ui_round/relics/scroll_panel.h"
#include "game/ui_round/relics/trinket_choose_panel.h"
#include "support/battle_test.h"

namespace {

class RelicPanelsTest : public BattleTest {
protected:
    static GameManager& Game() { return *GameManager::instance; }
    static RelicChoosePanel& Panel() { return *RelicChoosePanel::instance; }
    static bool Paused() { return Time::Scale() == 0; }
    static int RelicsHeld() { return std::ssize(RelicDisplayPanel::instance->containerList); }
    static int Copies() {
        int copies = 0;
        // Two copies of one relic share an icon, so the icons' counts are added up rather than the
        // icons.
        for (auto icon : RelicDisplayPanel::instance->containerList) copies += icon->relicCount;
        return copies;
    }

    void OpenChest() {
        Wait(0.3f);
        Press(Key::Return);
        Wait(2.2f);
    }
};

TEST_F(RelicPanelsTest, TwoOfFiveGivesTwoPicksHoweverOftenItIsRefreshed) {
    Play("set DebugManager.unLimitedRefresh true");
    Game().RelicChooseBegin(2);
    OpenChest();
    ASSERT_EQ(Panel().containerList.size(), 5u);
    // This pick leaves one of the two, so after the refresh the first click ends the choice and
    // the second must add nothing: two copies, not three.
    Press(Key::Return);
    EXPECT_TRUE(Paused());

    ClickNode("buttons/refresh");
    Wait(1.5f);
    const auto cards = Panel().containerList;
    cards[0]->ButtonClickDown();
    cards[1]->ButtonClickDown();
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Copies(), 2);
}

TEST_F(RelicPanelsTest, AnEmptyOfferCanBeClosed) {
    // With every relic banned the offer has no cards, and the pad's button is left with the
    // closing.
    for (auto relic : LoadAll<RelicDataSO>("RelicDatas")) relic->ban = true;
    Game().RelicChooseBegin(RelicChoosePanelEnum::One);
    Wait(0.5f);
    Press(PadButton::A);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(RelicsHeld(), 0);
}

TEST_F(RelicPanelsTest, TheRewardOffersWhatTheLastLevelsUnlockedOnce) {
    for (int level : {2, 3}) RelicUnlockManager::instance->UnlockNextRelic(level);
    Game().RewardRelicChooseBegin();
    Wait(1);
    EXPECT_TRUE(Shows("Discount Today"));
    ClickLabel("Compensation");
    EXPECT_EQ(RelicManager::instance->compensationCount, 1);
    EXPECT_TRUE(RelicUnlockManager::instance->thisRoundRelicList.empty());
    EXPECT_FALSE(Paused());
}

TEST_F(RelicPanelsTest, TheRewardIsTakenByKeysAndNotThrownAway) {
    // It is dealt without a chest, and Close comes before its cards among its buttons.
    for (int level : {2, 3}) RelicUnlockManager::instance->UnlockNextRelic(level);
    Game().RewardRelicChooseBegin();
    Wait(1);
    Press(Key::Return);
    EXPECT_EQ(Copies(), 1);
    EXPECT_FALSE(Paused());
}

TEST_F(RelicPanelsTest, ATrinketIsChosenByKeys) {
    Game().TrinketChooseBegin();
    OpenChest();
    const auto offer = FindInScene<TrinketChoosePanel>()->chooseTrinketDataSOList;
    ASSERT_EQ(offer.size(), 3u);
    Press(Key::Return);
    // The count is looked up by the trinket's name with Count behind it. Return takes the middle
    // one of three, which is offer[1].
    EXPECT_EQ(FieldOrZero<int>(*TrinketDataManager::instance, offer[1]->trinketName + "Count"), 1);
    EXPECT_FALSE(Paused());
}

TEST_F(RelicPanelsTest, EveryRelicFitsItsCardInBothLanguages) {
    for (auto language : {LocalisationSystem::Language::English, LocalisationSystem::Language::Chinese}) {
        LocalisationSystem::instance->SetLanguage(language);
        Game().RelicChooseBegin(RelicChoosePanelEnum::One);
        Wait(0.6f);
        RelicChooseContainer& card = *Panel().containerList.at(0);
        for (auto relic : LoadAll<RelicDataSO>("RelicDatas")) {
            // One open card is filled with each relic in turn, which measures them all without
            // dealing them.
            card.currentRelicDataSO = relic;
            card.ShowRelicData();
            for (auto text : {card.relicNameText, card.relicDescriptionText})
                EXPECT_FALSE(text->Overflows()) << text->text;
        }
        Panel().CloseButtonClick();
    }
}

TEST_F(RelicPanelsTest, TheBarCountsCopiesAndDescribesTheirSum) {
    // Three icons stand for these four, as the two of ironAx share one; without bulletStuned two
    // are left.
    for (const char* key : {"ironAx", "ironAx", "bulletStuned", "gloves"}) RelicManager::instance->AddRelic(key);
    Frames(2);
    ClickAt(RelicDisplayPanel::instance->GetRelicContainerPos("ironAxCount"));
    Wait(0.5f);
    EXPECT_TRUE(Shows("Critical chance:50%"));
    RelicManager::instance->RemoveRelic("bulletStuned");
    EXPECT_EQ(RelicsHeld(), 2);
}

TEST_F(RelicPanelsTest, APressUsesAScrollUp) {
    for (const char* name : {"power", "power"}) ScrollDataManager::instance->AddScroll(name);
    // The first press leaves one scroll and the second none, and then the list must be empty too.
    for (int left : {1, 0}) {
        Frames(2);
        ClickAt(ScrollPanel::instance->containerList.at(0)->Position());
        EXPECT_EQ(ScrollDataManager::instance->scrollDamageCount, left);
    }
    EXPECT_TRUE(ScrollPanel::instance->containerList.empty());
}

}  // namespace
