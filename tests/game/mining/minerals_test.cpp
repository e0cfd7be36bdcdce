/*
 * Follows gold nuggets from the object pool into the robot's bag, on to the truck as gold, and
 * back into the pool. Begin has to run first, because the helpers read the robot and the scene's
 * singletons. Income is judged as the difference between two readings of the gold count, so the
 * starting sum does not matter.
 */
#include "engine/physics/body.h"
#include "game/core/levels/data_manager.h"
#include "game/core/levels/run_holders.h"
#include "game/core/pools/pool_managers.h"
#include "game/mining/minerals/miner_robot_bag.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/mining/mining_test.h"
#include "game/progression/money/money_manager.h"
#include "game/truck/miner_truck.h"
#include "game/world/level/level_map_data_so.h"

namespace {

using State = MineralSingle::MineralState;
using Grade = MineralSingle::MineralValueType;

class NuggetTest : public MiningTest {
protected:
    static Ref<MineralSingle> Nugget(Vec3 at) {
        const auto nugget = ObjectPoolManager::mineralSinglePool->TakeAt<MineralSingle>(at);
        // Type and grade are pinned after the nugget leaves the pool, so its worth does not hang
        // on a random roll.
        nugget->SetTypeToGold();
        nugget->thisMinetralValueType = Grade::Normal;
        return nugget;
    }
    /// Feeds the robot nuggets worth 1 each, and lets them settle.
    std::vector<Ref<MineralSingle>> Feed(int count) {
        std::vector<Ref<MineralSingle>> nuggets;
        for (int i = 0; i < count; ++i) {
            // The robot's position is read anew for each nugget, so they appear one unit to its
            // right even if it has moved. Feed(45) takes 45 * 0.2 + 2 = 11 seconds.
            nuggets.push_back(Nugget(robot->Position() + Axis::right));
            Wait(0.2f);
        }
        Wait(2);
        return nuggets;
    }
    static int Bagged() { return std::ssize(MinerRobotBag::instance->mineralSingleInBagList); }
    static int Gold() { return MoneyManager::instance->goldCount; }
};

TEST_F(NuggetTest, NuggetsRideInTheBagThroughRockAndArePaidAtTheTruck) {
    Begin(Tool::Manuscript, a, 0.1f);
    const auto nuggets = Feed(12);
    for (Key key : {Key::S, Key::D, Key::A, Key::W}) Press(key, 2);
    // The bag may hold more than the 12 that were fed, so the payout below is compared with the
    // count read from the bag.
    EXPECT_GE(Bagged(), 12);
    for (auto nugget : nuggets) EXPECT_EQ(nugget->thisMineralState, State::DropingToBag);

    const int before = Gold(), carried = Bagged();
    robot->SetPosition({1, 0.45f, 0});
    Wait(0.05f);
    // The whole sum is there after 0.05 seconds, while the last nugget is still 2.25 from the
    // truck. The same check three seconds later shows that arriving adds nothing more.
    EXPECT_EQ(Gold() - before, carried);
    EXPECT_LT(nuggets[1]->Position().x, 0);
    EXPECT_NEAR(Distance(nuggets.back()->Position(), MinerTruck::Where()), 2.25f, 1e-3f);
    Wait(3);
    for (auto nugget : nuggets) EXPECT_FALSE(nugget->node->Active());
    EXPECT_EQ(Gold() - before, carried);
}

TEST_F(NuggetTest, AFullBagSpillsAndABiggerOneHoldsMore) {
    Begin();
    Feed(45);
    // Counts afresh at each call, and only nuggets lying below 0.8 in the bag's list. Those piled
    // higher are listed but not counted.
    const auto settled = [] {
        return std::ranges::count_if(MinerRobotBag::instance->mineralSingleInBagList,
                                     [](auto nugget) { return nugget->node->LocalPosition().y < 0.8f; });
    };
    EXPECT_GT(settled(), 14);
    EXPECT_LT(settled(), 35);

    DataManager::instance->miningBagSizeValue = 3;
    // The new size is set before LoadData runs, so the bag already in the scene takes it up.
    // Nothing more is fed, so the higher count comes from nuggets sinking in.
    MinerRobotBag::instance->LoadData();
    Wait(8);
    EXPECT_GT(settled(), 40);
}

TEST_F(NuggetTest, BoardingDuringADeliveryPaysOnceAndReturnsCleanNuggets) {
    Begin();
    const auto nuggets = Feed(8);
    const int before = Gold();
    MinerRobotBag::instance->CollectAllMinerals();
    Wait(0.15f);
    // Boarding cuts into the delivery 0.15 seconds after it began. Eight nuggets worth 1 must
    // still bring exactly 8, neither lost nor paid twice.
    GameManager::instance->MinerRobotBackToTruck();
    Wait(0.1f);
    GameManager::instance->MinerRobotGetOffTruck();
    Wait(3);
    EXPECT_EQ(Gold() - before, 8);

    const auto reused = Nugget({site + 4, 1, 0});
    // The pool must hand back one of the eight delivered nuggets, otherwise the checks for
    // leftover parent, scale and flag would prove nothing.
    EXPECT_EQ(std::ranges::count(nuggets, reused), 1);
    EXPECT_EQ(reused->node->Parent(), ObjectPoolManager::instance->mineralSingleRoot);
    EXPECT_EQ(reused->node->LocalScale(), Vec3(1));
    EXPECT_FALSE(reused->truckGotMineral);
    Wait(2);
    EXPECT_NEAR(reused->Position().y, 0.125f, 0.03f);
}

TEST_F(NuggetTest, Payout) {
    Begin();
    LabsDataTemporary::instance->planetResearchMineralQuality = 3;
    GameManager::instance->currentLevelMapData()->mineralPriceValueMultiplier = 1.5f;
    const auto paid = [](Ref<MineralSingle> nugget) {
        const int before = Gold();
        nugget->MoveToTruck();
        // The second call must pay nothing; if it did, a normal nugget would bring 8 instead of 4.
        // Gold is read without any wait, so payment has to happen inside the call.
        nugget->MoveToTruck();
        return Gold() - before;
    };
    const auto great = Nugget({5, 1, 0}), diamond = Nugget({5, 1, 0});
    great->thisMinetralValueType = Grade::Great;
    diamond->thisMineralType = MineralSingle::MineralType::Diamond;
    const auto crystal = Spawn<MineralSingle>("Prefab/mineralSingle_crystal");
    // The gold sums fit a factor of 3 * 1.5 = 4.5: a normal nugget's 4.5 comes out as 4, great
    // gives 4 * 4.5 = 18 and excellent 8 * 4.5 = 36.
    EXPECT_EQ(paid(Nugget({5, 1, 0})), 4);
    EXPECT_EQ(paid(great), 18);
    EXPECT_EQ(paid(Spawn<MineralSingle>("Prefab/mineralSingle_excellent")), 36);
    EXPECT_EQ(paid(crystal), 5);
    EXPECT_EQ(paid(diamond), 0);
    EXPECT_EQ(MoneyManager::instance->diamondTemporaryCount, 4);
    Wait(0.1f);
    EXPECT_FALSE(crystal);
}

TEST_F(NuggetTest, TheBetterMineralUpgradeRaisesGrades) {
    Begin();
    const auto nugget = Nugget({5, 1, 0});
    const auto fineOnes = [&] {
        int count = 0;
        for (int i = 0; i < 2000; ++i) {
            // Each call rolls the grade again, so one nugget serves for all 2000 samples.
            nugget->RenderMineral();
            count += nugget->thisMinetralValueType != Grade::Normal;
        }
        return count;
    };
    const int plain = fineOnes();
    DataManager::instance->miningBetterMineralLevel = 10;
    DataManager::instance->SetData();
    // The rolls are random, hence the wide band: with 200 fine ones before the upgrade, 320 to 480
    // pass after it.
    EXPECT_NEAR(fineOnes(), 2 * plain, 0.4f * plain);
}

}  // namespace
