/*
 * Follows diamonds from a run's temporary purse into the bank, through saves and relaunches, and
 * checks refunds, doubling and the limits of int. Banking is spread over frames, so several tests
 * quit or save in the middle of it and check that no diamond is lost or counted twice.
 */
#include "game/core/save/data_persistence_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/money/money_spent_manager.h"
#include "support/data_test.h"

namespace {

class MoneyTest : public DataTest {
protected:
    // Fetches the manager at each call, because Launch puts a new one in its place.
    MoneyManager& Money() { return *MoneyManager::instance; }
};

TEST_F(MoneyTest, BankingCountsDigitByDigitAndThenSaves) {
    Money().AddDiamond(1234);
    Money().TurnTemporaryDiamondToDiamond();
    std::vector<int> shown{0};
    for (int frame = 0; frame < 3.2f * 60; ++frame) {
        Wait(Time::frame);
        // Each step moves diamonds between the two purses within one frame, so their sum holds at
        // every moment.
        ASSERT_EQ(Money().diamondCount + Money().diamondTemporaryCount, 1234);
        if (Money().diamondCount != shown.back()) shown.push_back(Money().diamondCount);
    }
    // One step of a thousand, two of a hundred, three of ten and four of one: ten changes in all.
    EXPECT_EQ(shown, (std::vector{0, 1000, 1100, 1200, 1210, 1220, 1230, 1231, 1232, 1233, 1234}));
    // Loading without a save in the test shows that banking saved by itself at its end.
    DataPersistenceManager::instance->LoadData();
    EXPECT_EQ(Money().diamondCount, 1234);
}

TEST_F(MoneyTest, QuittingBanksAFinishedRunButNotOneInProgress) {
    Money().AddDiamond(50);
    Launch();
    EXPECT_EQ(Money().diamondCount, 0);

    Money().AddDiamond(7);
    Money().LostPartTemporaryDiamond();
    Money().BackToSpaceAndSaveDiamond();
    Launch();
    // The loss takes one of the seven; going back to space banks the other six.
    EXPECT_EQ(Money().diamondCount, 6);

    Money().AddDiamond(999);
    Money().TurnTemporaryDiamondToDiamond();
    Wait(1.5f);
    Launch();
    // The count was still under way after 1.5 seconds, and quitting banks the rest at once: 6 +
    // 999.
    EXPECT_EQ(Money().diamondCount, 1005);
}

TEST_F(MoneyTest, SailingDuringBankingLeavesTheNextRunsDiamondsAlone) {
    Money().AddDiamond(999);
    Money().TurnTemporaryDiamondToDiamond();
    Wait(1.5f);
    // Saving completes the bank's 999. The count that was running must then stop, or it would go
    // on to take the three diamonds of the next run.
    DataPersistenceManager::instance->SaveProgress();
    DataPersistenceManager::instance->LoadData();
    Money().AddDiamond(3);
    Wait(5);
    EXPECT_EQ(Money().diamondCount, 999);
    EXPECT_EQ(Money().diamondTemporaryCount, 3);
}

TEST_F(MoneyTest, ReallocationRefundsTheSavedLedgerOnly) {
    Money().AddDiamondInSpace(100);
    Money().SpentDiamond(30);
    // The purse and the ledger are booked separately, and a refund pays back what the ledger
    // holds.
    MoneySpentManager::instance->SpentDiamond(30);
    Launch();
    Money().SpentDiamond(5);  // A weapon fix, which reallocation does not undo.
    Money().GetSpentDiamondsBack();
    // 100 - 30 - 5 leaves 65, and the ledger returns 30.
    EXPECT_EQ(Money().diamondCount, 95);
}

TEST_F(MoneyTest, GoldenApplesDoubleGoldAndTheBankWithoutOverflow) {
    Money().AddGold(30);
    Money().AddDiamondInSpace(100);
    Money().AddDiamond(40);
    Money().DoubleCurrentMoney();
    EXPECT_EQ(std::tuple(Money().goldCount, Money().diamondCount, Money().diamondTemporaryCount),
              std::tuple(60, 200, 40));
    // Forty doublings of 200 pass the range of int many times over, so the bank has to stop at its
    // top.
    for (int apple = 0; apple < 40; ++apple) Money().DoubleCurrentMoney();
    EXPECT_EQ(Money().diamondCount, std::numeric_limits<int>::max());
}

TEST_F(MoneyTest, PursesAtTheEndsOfTheirRangeNeitherGainNorSpendPastThem) {
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    Money().goldCount = Money().redDiamondCount = Money().greenDiamondCount = Money().blueDiamondCount = most;
    Money().diamondSpent = most;
    Money().diamondCount = least;  // As an edited slot may hold them.
    Money().AddRedDiamond(1);
    Money().AddGreenDiamond(1);
    Money().AddBlueDiamond(1);
    // Spending a negative amount adds gold, so this path needs the upper limit too.
    Money().SpentGold(-1);  // A refund.
    Money().SpentDiamond(1);
    EXPECT_EQ(std::tuple(Money().redDiamondCount, Money().greenDiamondCount, Money().blueDiamondCount,
                         Money().goldCount, Money().diamondCount, Money().diamondSpent),
              std::tuple(most, most, most, most, least, most));
}

}  // namespace
