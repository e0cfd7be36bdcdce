/*
 * Checks the numbers that held relics add up to, without playing a round. Relics are taken by name
 * through AddRelic, and the values are read back from the relic manager or, for one of them, the
 * rainbow manager. They last until the next scene, which puts the counters back.
 */
#include "game/progression/money/money_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/relics/relic_rainbow_manager.h"
#include "support/data_test.h"

namespace {

class RelicCountersTest : public DataTest {
protected:
    RelicManager& Relics() { return *RelicManager::instance; }
};

TEST_F(RelicCountersTest, EachRelicGoesToItsOwnHolderAndEndsWithTheScene) {
    for (const char* name :
         {"anchor", "anchor", "priceCeiling", "bulletStuned", "bulletStuned", "shotPutBall", "nonsense"}) {
        // The last name belongs to no relic and must be ignored.
        Relics().AddRelic(name);
    }
    EXPECT_FLOAT_EQ(Relics().GetValueByString("anchorKillPercent"), 0.3f);
    EXPECT_FLOAT_EQ(Relics().GetValueByString("bulletStunedChance"), 0.2f);
    EXPECT_EQ(Relics().priceCeilingMaxPrice, 100);
    EXPECT_EQ(RelicRainbowManager::instance->shotPutBallCritMultiplierValue, 2);
    // Removing a relic that is not held changes nothing; the next call takes away just one of two
    // copies.
    Relics().RemoveRelic("gloves");
    Relics().RemoveRelic("bulletStuned");
    EXPECT_EQ(Relics().relicCount(), 3);
    EXPECT_EQ(Relics().CopiesHeld("bulletStuned"), 1);

    NextScene();
    EXPECT_EQ(Relics().relicCount(), 0);
    // The ceiling starts at 110, and one copy lowers it by ten.
    EXPECT_EQ(Relics().priceCeilingMaxPrice, 110);
}

TEST_F(RelicCountersTest, ThePassIsReadyAtOnceAndThenAfterSevenPurchases) {
    Relics().AddRelic("sevenTimePass");
    EXPECT_TRUE(Relics().sevenTimePassActive);
    // Uses up the ready pass and starts the count: purchases one to six leave it inactive, the
    // seventh readies it again.
    Relics().UpgradeTimeReset();
    for (int purchase = 1; purchase <= 7; ++purchase) {
        Relics().UpgradeTimePlusOne();
        EXPECT_EQ(Relics().sevenTimePassActive, purchase == 7);
    }
}

TEST_F(RelicCountersTest, TheGoldenDaggerFollowsTheGoldHeld) {
    Relics().AddRelic("goldenDagger");
    MoneyManager::instance->AddGold(25);
    // A hundredth for each ten gold, with the part ten counted: 25 gold gives 3 steps, and the 9
    // left after spending still give 1.
    EXPECT_FLOAT_EQ(Relics().goldenDaggerAddValueFixed, 0.03f);
    MoneyManager::instance->SpentGold(16);
    EXPECT_FLOAT_EQ(Relics().goldenDaggerAddValueFixed, 0.01f);
}

}  // namespace
