/*
 * Sends the robot to an altar, a falling relic and a slot machine, and checks what each takes,
 * gives and shows. The robot and the object stand apart until a test moves the robot; Visit and
 * Leave do so and let two frames pass for the contact to be noticed. The altar and the machine
 * hold the window they open, and a test can keep its own reference to see the window disappear.
 * The purse is set to a chosen sum before a payment, and the waits are sized to the windows'
 * motion and the length of a spin.
 */
#include "engine/render/world_text.h"
#include "engine/ui/text.h"
#include "game/core/flow/game_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/money/free_upgrade_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/world_objects/altar.h"
#include "game/progression/world_objects/gambling_machine.h"
#include "game/ui_round/relics/relic_choose_panel.h"
#include "game/ui_round/world_objects/alter_canvas.h"
#include "game/ui_round/world_objects/gambling_machine_canvas.h"
#include "support/battle_test.h"

namespace {

/// The robot out on the surface beside the truck, and a world object far enough away that it touches only when sent.
class WorldObjectTest : public BattleTest {
protected:
    static constexpr Vec3 site{8, 0.6f, 0};
    static constexpr Vec3 away{0, 0.25f, 0};

    void SetUp() override {
        BattleTest::SetUp();
        GameManager::instance->MinerRobotGetOffTruck();
        robot = MinerRobot::instance;
        robot->SetPosition(away);
        Frames(2);
    }

    // The robot is put in place without travelling there, so nothing between the two points is
    // touched on the way.
    void Visit() {
        robot->SetPosition(site);
        Frames(2);
    }
    void Leave() {
        robot->SetPosition(away);
        Frames(2);
    }
    static void SetGold(int gold) {
        MoneyManager& money = *MoneyManager::instance;
        // Works from either side of the wanted sum, because a negative spend adds gold: from 0 to
        // 100 it spends -100.
        money.SpentGold(money.goldCount - gold);
    }
    static int Gold() { return MoneyManager::instance->goldCount; }

    Ref<MinerRobot> robot;
};

TEST_F(WorldObjectTest, AnAltarTakesFiveRisingDonationsAndIsThenScrapped) {
    const auto altar = Spawn<Altar>("Prefab/treasureMinerals/alter", site);
    Frames();
    EXPECT_EQ(altar->priceTextMesh->text, "$ 5");
    Visit();
    // Kept apart from the altar's own field, so that the end of this very window can be checked
    // after the robot has left.
    Ref<AlterCanvas> window = altar->currentAlterCanvas;
    ASSERT_TRUE(window);
    EXPECT_EQ(window->priceText->text, "× 5");

    // Four and five gold test both sides of the first price: one short must change nothing, and
    // the exact sum must be accepted.
    SetGold(4);
    window->DonateButton();
    EXPECT_EQ(altar->workTime, 0) << "four gold are not enough";
    SetGold(5);
    window->DonateButton();
    EXPECT_EQ(Gold(), 0) << "exactly the price is enough";
    EXPECT_EQ(window->priceText->text, "× 10");
    EXPECT_NE(window->donateResultText->text, "");

    // The whole purse is set to the price, so 0 afterwards proves both that the donation was taken
    // and what it cost. At 15, a charge of 10 would leave 5.
    for (int price : {10, 15, 20, 25}) {
        SetGold(price);
        ClickLabel("Donate");
        EXPECT_EQ(Gold(), 0) << price;
    }
    EXPECT_TRUE(altar->altarScrapped);
    EXPECT_EQ(window->priceText->text, "Altar scrapped");
    EXPECT_EQ(altar->priceTextMesh->text, "Scrapped");
    // A hundred gold would cover each of the earlier prices, so an unchanged purse means that the
    // altar refused, not that gold was lacking.
    SetGold(100);
    window->DonateButton();
    EXPECT_EQ(Gold(), 100);

    Leave();
    Wait(0.3f);
    EXPECT_FALSE(window) << "the window shrinks away when the robot leaves";
    Visit();
    EXPECT_FALSE(altar->currentAlterCanvas) << "a scrapped altar opens no window";
}

// The window outlives the robot's departure for a moment while it closes, and the donation is
// tried in that gap. The 50 gold would easily cover the first price of 5.
TEST_F(WorldObjectTest, AClosingAltarWindowTakesNoDonation) {
    const auto altar = Spawn<Altar>("Prefab/treasureMinerals/alter", site);
    Visit();
    const Ref<AlterCanvas> window = altar->currentAlterCanvas;
    SetGold(50);
    Leave();
    window->DonateButton();
    EXPECT_EQ(Gold(), 50);
}

TEST_F(WorldObjectTest, AnAltarsDropIsTakenOnlyOnceItHasLanded) {
    const auto relic = Spawn<RelicDropFromAltar>("Prefab/relicDropFromAltar", site);
    Frames();
    // The robot is put on the relic at the start of its flight. The relic comes down about 3 units
    // to the right of the site and can be touched within 1.1 seconds, so the check after half a
    // second falls in flight.
    robot->SetPosition(relic->Position());
    Wait(0.5f);
    EXPECT_FALSE(relic->got) << "touched in flight, it gives nothing";
    Wait(0.6f);
    EXPECT_TRUE(relic->canTouch);
    EXPECT_NEAR(relic->Position().x, site.x + 3, 0.1f);
    EXPECT_FALSE(relic->got) << "the robot must come again";
    // Moving away first makes the next contact a new one, which is what a landed relic waits for.
    Leave();
    robot->SetPosition(relic->Position());
    Frames(2);
    EXPECT_FALSE(relic);
    EXPECT_TRUE(GameManager::instance->gamePausing);
    ASSERT_TRUE(RelicChoosePanel::instance);
    // The panel gets a second to set out its card before the position of that card is clicked.
    Wait(1);
    EXPECT_EQ(RelicChoosePanel::instance->containerList.size(), 1u);
    ClickAt(RelicChoosePanel::instance->containerList[0]->Position());
    Wait(1);
    EXPECT_FALSE(GameManager::instance->gamePausing);

    const auto upgrade = Spawn<RelicDropFromAltar>("Prefab/relicDropFromAltar", site);
    upgrade->thisRelicType = RelicDropFromAltar::RelicType::RandomUpgrade;
    // The robot still stands where the first relic landed, so it is moved away before this one
    // comes down; the touch must begin after the landing.
    Leave();
    Wait(1.1f);
    EXPECT_EQ(upgrade->textMesh->text, "Random upgrade");
    const size_t freeBefore = FreeUpgradeManager::instance->freeUpgradeList.size();
    robot->SetPosition(upgrade->Position());
    Frames(2);
    EXPECT_EQ(FreeUpgradeManager::instance->freeUpgradeList.size(), freeBefore + 1);
    EXPECT_FALSE(GameManager::instance->gamePausing);
}

// Each test starts with the robot at the machine and its window open. The base SetUp has to come
// first, since Visit moves the robot that it brings out.
class SlotMachineTest : public WorldObjectTest {
protected:
    void SetUp() override {
        WorldObjectTest::SetUp();
        machine = Spawn<GamblingMachine>("Prefab/treasureMinerals/gamblingMachine", site);
        Visit();
        ASSERT_TRUE(machine->gamblingMachineCanvas);
        Wait(0.3f);
    }
    // Fetched from the machine on each call, because a later visit opens a new window. It must not
    // be called once the window is closed.
    GamblingMachineCanvas& Window() { return *machine->gamblingMachineCanvas; }
    void Spin() {
        ClickLabel("Spin");
        // This outlasts a spin, so the result is settled and the purse can be read when Spin
        // returns.
        Wait(4.6f);
    }

    Ref<GamblingMachine> machine;
};

TEST_F(SlotMachineTest, TheFirstSpinIsFreeAndWinsThenThePriceRisesAndNeverFalls) {
    EXPECT_TRUE(GameManager::instance->gamePausing);
    EXPECT_EQ(Window().priceText->text, "free");
    SetGold(0);
    Spin();
    EXPECT_EQ(Gold(), 5);
    EXPECT_EQ(Window().resultText->text, "win 5$");
    EXPECT_EQ(Window().priceText->text, "5 $");

    for (int price : {5, 10, 15, 20}) {
        ASSERT_EQ(machine->price, price);
        SetGold(price);
        Spin();
        // The outcome is left to chance, so both are accepted. The purse held exactly the price: a
        // loss leaves 0, and a win pays twice the price and 5 more, which is 25 at a price of 10.
        EXPECT_TRUE(Gold() == 0 || Gold() == 2 * price + 5) << price;
        if (Gold() == 0) {
            EXPECT_EQ(Window().resultText->text, "empty");
        }
    }
    // The price follows a rich purse upwards, here to 130 for 137 gold, but stays there when the
    // purse shrinks to 95. That leaves too little gold for the next spin.
    SetGold(137);
    machine->SetPrice();
    EXPECT_EQ(machine->price, 130);
    SetGold(95);
    machine->SetPrice();
    EXPECT_EQ(machine->price, 130);
    Window().GamblingButton();
    EXPECT_EQ(Gold(), 95) << "the spin is refused";

    ClickNode("close");
    Wait(0.5f);
    EXPECT_FALSE(GameManager::instance->gamePausing);
    Leave();
    Visit();
    EXPECT_EQ(machine->price, 130) << "a new visit keeps the price";
}

TEST_F(SlotMachineTest, APullDuringASpinIsIgnored) {
    SetGold(0);
    Window().GamblingButton();
    Wait(1);
    // The free first spin is still turning. With 50 gold the extra pulls could be paid for, so a
    // purse of 55, the 50 and the win of 5, shows that neither was charged.
    SetGold(50);
    Window().GamblingButton();
    Window().GamblingButton();
    Wait(4);
    EXPECT_EQ(machine->workTime, 1);
    EXPECT_EQ(Gold(), 55);
}

TEST_F(SlotMachineTest, ASpinSettlesAfterItsWindowIsClosedAndEveryCoinArrives) {
    SetGold(0);
    // Fast coins step far past the account point; they must still land on it.
    Window().coinPrefab->Get<GamblingMachineCoin>()->flySpeed = 10;
    ClickNode("lever");
    Wait(4.6f);
    ASSERT_EQ(Gold(), 5);
    // The win is in the purse once the spin settles; these seconds are for the coins, whose
    // arrival the counter is checked after.
    Wait(4);
    EXPECT_TRUE(Window().node->GetAllInChildren<GamblingMachineCoin>().empty()) << "the coins reach the account";
    EXPECT_EQ(Window().currentGoldCountText->text, "Gold: 5");

    Window().GamblingButton();
    // Closing follows the pull with no frame between, so the spin has to be counted without its
    // window. The 5 gold won before pays for it.
    Window().CloseButton();
    Wait(5);
    EXPECT_EQ(machine->workTime, 2);
    EXPECT_FALSE(machine->gamblingMachineCanvas);
    EXPECT_FALSE(GameManager::instance->gamePausing);
}

class PhoneSlotMachineTest : public SlotMachineTest {
protected:
    // The constructor runs before SetUp, so the options are in place when the scene starts.
    PhoneSlotMachineTest() {
        options.touch = true;
        options.screenSize = {1080, 2340};
    }
};

TEST_F(PhoneSlotMachineTest, TheWindowGrowsToItsPortraitSizeAndEveryPartIsInReach) {
    EXPECT_EQ(Window().gamblingMachinePanel->LocalScale(), Vec3(1.3f));
    ClickNode("lever");
    Wait(4.6f);
    EXPECT_EQ(machine->workTime, 1);
    // The first spin was free, so the second is the first to cost gold, and its price is 5.
    SetGold(5);
    ClickLabel("Spin");
    Wait(4.6f);
    EXPECT_EQ(machine->workTime, 2);
    ClickNode("close");
    Wait(0.5f);
    EXPECT_FALSE(GameManager::instance->gamePausing);
    Leave();
    Visit();
    Wait(0.3f);
    ASSERT_TRUE(machine->gamblingMachineCanvas);
    EXPECT_EQ(Window().gamblingMachinePanel->LocalScale(), Vec3(1.3f)) << "a second visit opens it as large";
}

}  // namespace
