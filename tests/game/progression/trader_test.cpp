/*
 * Plays the trader's shop as a player would, with clicks on labels, nodes and cards, and reads the
 * outcome from the purse, the stock lists and the pause flag. The shop is reached by ending the
 * last wave, by spawning the trader directly, or by opening the shop without him. A page is
 * entered by its label and left with Back before the next one is opened. The purse is set to a
 * known sum beforehand, so a purchase can be checked to the coin.
 */
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/run_holders.h"
#include "game/core/localisation/localisation_system.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/trader/wandering_trader.h"
#include "game/ui_round/hud/main_canvas.h"
#include "support/battle_test.h"

namespace {

class TraderTest : public BattleTest {
protected:
    /// Ends the last wave, which brings the trader, and opens his shop with a click.
    void OpenShop(int gold) {
        // The wave begun below takes this index, so its end counts as the end of the whole run and
        // not as the gap before another wave.
        Waves().waveIndex = Waves().WaveCount() - 1;
        Waves().bossWaveInterval = 0;
        BeginWave("normal_a_1,");
        Wait(1.2f);
        // Both figures are far beyond the scale of the scene, so whatever the wave has spawned in
        // the 1.2 seconds before dies in one blow.
        Waves().CircleDamage({}, 1000, 1e9f);
        Wait(1);
        ASSERT_TRUE(Waves().allWavesSpawned);
        GameManager::instance->HideWaveMapCanvas();
        ASSERT_TRUE(GameManager::instance->currentWanderingTrader) << "the trader comes when the last wave ends";
        MoneyManager& money = *MoneyManager::instance;
        // Spending the difference leaves exactly the wanted sum. If the purse holds less, the
        // difference is negative and the spend adds gold: with 12 held and 40 wanted it spends
        // -28.
        money.SpentGold(money.goldCount - gold);
        ClickNode("wanderingTrader");
        shop = FindInScene<WanderingTraderShopCanvas>();
        ASSERT_TRUE(shop);
    }
    static int Gold() { return MoneyManager::instance->goldCount; }
    // Looked up afresh on each call and dereferenced without a check, so it may be called only
    // while the shop is open.
    ShopRelicBuyPanel& Relics() { return *shop->shopRelicBuyPanel->Get<ShopRelicBuyPanel>(); }

    // Reads as false once the canvas is destroyed, which is how leaving the shop is checked.
    Ref<WanderingTraderShopCanvas> shop;
};

// The same click is made during the pause and after it, so the second one proves that the trader
// could be clicked and that the first failed because of the pause.
TEST_F(TraderTest, AClickDuringAPauseIsIgnored) {
    GameManager::instance->SpawnWanderingTrader();
    Wait(1);
    GameManager::instance->GamePause();
    ClickNode("wanderingTrader");
    EXPECT_FALSE(FindInScene<WanderingTraderShopCanvas>());
    GameManager::instance->GameUnPause();
    ClickNode("wanderingTrader");
    EXPECT_TRUE(FindInScene<WanderingTraderShopCanvas>());
    EXPECT_FALSE(MainCanvas::instance->node->Active());
}

TEST_F(TraderTest, RelicsSellOnceForTheirRaritysPriceAndRerollTwice) {
    OpenShop(0);
    EXPECT_TRUE(GameManager::instance->gamePausing);
    ClickLabel("Relics");
    ASSERT_EQ(Relics().containerList.size(), 3u);
    EXPECT_EQ(Relics().containerList[1]->node->LocalPosition().y, 300);
    const auto card = Relics().containerList[0];
    const RelicDataSO& relic = *card->currentRelicDataSO;
    // ByRarity picks one of its three arguments, so the price is 20, 35 or 50 whichever relic was
    // drawn.
    EXPECT_EQ(card->price, relic.ByRarity(20, 35, 50));
    // The purse starts at 0, so this leaves it one short: 34 for a relic at 35. The next coin then
    // meets the price exactly, and the purchase must bring the purse back to 0.
    MoneyManager::instance->AddGold(card->price - 1);
    ClickAt(card->Position());
    EXPECT_FALSE(card->got) << "a gold short is too little";
    MoneyManager::instance->AddGold(1);
    ClickAt(card->Position());
    EXPECT_TRUE(card->got);
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(RelicManager::instance->CopiesHeld(card->currentRelicDataSO->relicName), 1);

    // A copy of the list, so that it still holds the old stock when the page has been left and
    // opened again.
    const auto offer = Relics().containerList;
    ClickLabel("Back");
    ClickLabel("Relics");
    EXPECT_EQ(Relics().containerList, offer) << "coming back shows the same stock";
    // The label carries the number of rerolls left, so finding the button as Reroll(1) already
    // shows that the first click was counted.
    ClickLabel("Reroll(2)");
    ClickLabel("Reroll(1)");
    EXPECT_EQ(Relics().refreshTime, 0);
    const auto last = Relics().containerList;
    ClickLabel("Reroll(0)");
    EXPECT_EQ(Relics().containerList, last) << "the third reroll does nothing";

    ClickLabel("Back");
    ClickLabel("Leave");
    Frames();
    EXPECT_FALSE(shop);
    EXPECT_FALSE(GameManager::instance->gamePausing);
    EXPECT_TRUE(MainCanvas::instance->node->Active());
}

TEST_F(TraderTest, ScrollsSellOnceAndDiamondsAsLongAsTheGoldLasts) {
    OpenShop(40);
    ClickLabel("Scrolls");
    const auto scrolls = shop->shopScrollBuyPanel->Get<ShopScrollBuyPanel>()->containerList;
    ASSERT_EQ(scrolls.size(), 3u);
    EXPECT_EQ(scrolls[2]->node->LocalPosition().y, -300);
    // The second click falls on a card that is already sold. One scroll and one price taken from
    // the 40 show that it did nothing.
    ClickAt(scrolls[0]->Position());
    ClickAt(scrolls[0]->Position());
    EXPECT_EQ(ScrollDataManager::instance->scrollLifeCount, 1);
    EXPECT_EQ(Gold(), 40 - scrolls[0]->price);

    // Tops the purse up to exactly 50, the cost of two rounds through the four diamonds; with 20
    // left from the scrolls it adds 30.
    MoneyManager::instance->AddGold(50 - Gold());
    ClickLabel("Back");
    ClickLabel("Diamonds");
    const auto diamonds = shop->shopDiamondBuyPanel->Get<ShopDiamondBuyPanel>()->containerList;
    ASSERT_EQ(diamonds.size(), 4u);
    EXPECT_EQ(diamonds[3]->node->LocalPosition().y, -400);
    for (int i = 0; i < 2; ++i) {
        for (const auto& card : diamonds) ClickAt(card->Position());
    }
    const MoneyManager& money = *MoneyManager::instance;
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(money.diamondTemporaryCount, 2);
    EXPECT_EQ(money.redDiamondCount, 2);
    EXPECT_EQ(money.greenDiamondCount, 2);
    EXPECT_EQ(money.blueDiamondCount, 2);
    ClickAt(diamonds[3]->Position());
    EXPECT_EQ(money.blueDiamondCount, 2) << "no gold is left for a blue one";
}

TEST_F(TraderTest, EveryRelicIsReadableOnTheShopsCardInBothLanguages) {
    GameManager::instance->SpawnTraderShop();
    shop = FindInScene<WanderingTraderShopCanvas>();
    ClickLabel("Relics");
    // One card is refilled with each relic in turn, so the check does not depend on the three that
    // were drawn.
    ShopRelicBuyContainer& card = *Relics().containerList.at(0);
    // On the desktop the portrait page is scaled down, and its texts with it.
    const float pageScale = shop->shopRelicBuyPanel->Parent()->LocalScale().x;
    for (auto language : {LocalisationSystem::Language::English, LocalisationSystem::Language::Chinese}) {
        LocalisationSystem::instance->SetLanguage(language);
        for (auto relic : LoadAll<RelicDataSO>("RelicDatas")) {
            card.currentRelicDataSO = relic;
            card.ShowData();
            for (auto text : {card.relicNameText, card.relicDescriptionText}) {
                EXPECT_FALSE(text->Overflows()) << text->text;
                // Fitting is not enough, since a text can fit in letters too small to read. A font
                // of 20 on a page at half scale counts as 10 here.
                EXPECT_GE(text->Layout().fontSize * pageScale, Text::smallestSize) << text->text;
            }
        }
    }
}

TEST_F(TraderTest, TheTraderLeavesWhenANewWaveBegins) {
    GameManager::instance->SpawnWanderingTrader();
    const auto trader = GameManager::instance->currentWanderingTrader;
    EXPECT_NEAR(trader->Position().x, -5, 1e-4f);
    BeginWave("normal_a_1,");
    Frames();
    EXPECT_FALSE(trader);
}

}  // namespace
