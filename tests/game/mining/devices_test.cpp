/*
 * Takes the mining devices through their life in a run: gained from a panel, charged, fired or
 * left to work by themselves, and raised a level. DevicesTest holds the shared steps, with Gain
 * passing through the reward panel and Raise changing the level table and then reloading the
 * devices. Devices fired by key share one parameterised test, which calls the functions of an
 * ActiveRow in a fixed order; passive devices and the choice and upgrade panels have tests of
 * their own. Results are read from the world, such as damage to tiles, the state of nuggets, and
 * gold, so the waits are matched to charge rates and intervals.
 */
#include <functional>

#include "engine/base/reflect.h"
#include "engine/base/text.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/data/device_data_so.h"
#include "game/core/data/upgrade_panel_data_so.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/pools/pool_managers.h"
#include "game/mining/chests/treasure_mineral.h"
#include "game/mining/devices/active_devices.h"
#include "game/mining/devices/device_objects.h"
#include "game/mining/devices/devices_manager.h"
#include "game/mining/devices/passive_devices.h"
#include "game/mining/devices_data_manager.h"
#include "game/mining/minerals/miner_robot_bag.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/mining/mining_test.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/unlocks/relic_unlock_manager.h"
#include "game/truck/miner_truck.h"
#include "game/ui_hub/upgrades/upgrade_container.h"
#include "game/ui_hub/upgrades/upgrade_panel.h"
#include "game/ui_round/choice/devices_choose_panel.h"
#include "game/ui_round/hud/ability_panel.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/hud/small_panels.h"

namespace {

/// The robot above plain earth, as in MiningTest; what the devices' rows use is public.
class DevicesTest : public MiningTest {
public:
    using MiningTest::DamageAt;
    using MiningTest::robot;
    using MiningTest::site;
    using MiningTest::TileAt;

    static DevicesManager& Devices() { return *DevicesManager::instance; }
    static DevicesDataManager& Table() { return *DevicesDataManager::instance; }
    static RelicUnlockManager& Unlocks() { return *RelicUnlockManager::instance; }
    static int Gold() { return MoneyManager::instance->goldCount; }
    /// The slots of the ability bar that hold no device: the truck's own ability comes first.
    static size_t OwnSlots() {
        // A slot without a device belongs to the truck, so this count is also the index of the
        // first device's slot.
        return std::ranges::count_if(AbilityPanel::instance->containerList,
                                     [](const auto& slot) { return !slot->currentDeviceBase; });
    }
    /// The key of the first device gained.
    static Key FirstDeviceKey() { return DigitKey(int(OwnSlots()) + 1); }

    /// Gains it as a player does after the profile has unlocked it: the reward panel offers it, and it is clicked.
    void Gain(const std::string& name) {
        // FieldOf gives null for a name without such a flag, as a device that needs no unlocking
        // may have none, hence the test before writing.
        if (bool* flag = FieldOf<bool>(Unlocks(), name + "MiningDeviceUnlock")) *flag = true;
        // With a single name in the list the panel deals a single card, so the click below cannot
        // pick another device.
        Unlocks().thisRoundMiningDeviceList = {name + "MiningDeviceUnlock"};
        GameManager::instance->RewardMiningDeviceChooseBegin();
        Wait(1);
        const auto cards = DevicesChoosePanel::instance->containerList;
        ASSERT_EQ(cards.size(), 1u);
        ClickAt(cards[0]->Position());
        // Gives the panel time to close and end the pause. Tests that count seconds from the gain
        // must add this 0.6 s.
        Wait(0.6f);
        ASSERT_TRUE(Devices().GetUnlockedValueByString(name));
        ASSERT_FALSE(GameManager::instance->gamePausing);
    }
    /// One more level of a device's upgrade, as buying it in the run gives.
    static void Raise(const std::string& stem) {
        // Changing the table alone does not reach devices that already exist; UpdateData makes
        // them take over the new values.
        Table().UpgradeLevel(stem + "Level");
        Devices().UpdateData();
    }
    /// Breaks the tiles of a column below the robot's start, down to that row, and puts the robot in the last one.
    void Shaft(int rows, int right = 0) {
        // Rows count from 0 at the surface. Shaft(3) breaks rows 0, 1 and 2 and leaves the robot
        // at y = -2.5, the middle of row 2.
        for (int down = 0; down < rows; ++down) TileAt(right, down)->Digged(1000);
        robot->SetPosition({site + right + 0.5f, -rows + 0.5f, 0});
        Wait(0.1f);
    }
    static Ref<MineralSingle> Nugget(Vec3 at) {
        // The nugget comes from a pool, so its type is set on each use and not assumed.
        const auto nugget = ObjectPoolManager::mineralSinglePool->TakeAt<MineralSingle>(at);
        nugget->SetTypeToGold();
        return nugget;
    }
    /// Also a hidden tile, which has no collider to be found by.
    static Ref<TileSingle> AnyTileAt(int right, int down) {
        // Tile centres lie half a unit in: right 0 and down 2 give (site + 0.5, -2.5). Centres are
        // a unit apart, so the 0.1 tolerance below can match one tile at most.
        const Vec3 centre(site + right + 0.5f, -down - 0.5f, 0);
        for (Ref<TileSingle> tile : FindAllInScene<TileSingle>(Inactive::Include)) {
            if (Distance(tile->Position(), centre) < 0.1f) return tile;
        }
        return nullptr;
    }
    /// The nugget that a row laid out last.
    static inline Ref<MineralSingle> laidOut;

    template <class T>
    static int Count() {
        return std::ssize(FindAllInScene<T>());
    }
};

// One device's part in the shared test, which calls prepare before the gain, fired after the first
// shot, raise, and fired again. fired must let about two seconds pass at level 0, because the test
// then expects a charge of twice the rate. fired and raise have no default, so a row has to give
// both.
struct ActiveRow {
    const char* name;
    float charge;  ///< At level 0.
    std::function<void(DevicesTest&)> prepare = [](DevicesTest&) {};
    /// Called after the device's key has fired it, and again after a level, with the level's number.
    std::function<void(DevicesTest&, int level)> fired;
    std::function<void(DevicesTest&)> raise;
};

class ActiveDevices : public DevicesTest, public testing::WithParamInterface<ActiveRow> {
protected:
    Ref<DeviceBase> Device() const {
        // Searches by name among the active objects and gives null if the device was not gained.
        for (Ref<DeviceBase> device : FindAllInScene<DeviceBase>()) {
            if (device->deviceName == GetParam().name) return device;
        }
        return nullptr;
    }
    /// Fills the charge to the brim, as waiting would.
    void Recharge() {
        // A timer of 1 is a full charge; the short wait lets the button take it up.
        Device()->deviceTimer = 1;
        Wait(0.05f);
    }
};

TEST_P(ActiveDevices, ComeChargedFireByTheirKeyRechargeAndGrowWithALevel) {
    const ActiveRow& row = GetParam();
    Begin();
    // Runs before the gain, so a row can shape the ground or lay out a nugget first.
    GetParam().prepare(*this);
    Gain(row.name);
    const auto device = Device();
    ASSERT_TRUE(device);
    // Devices follow the truck's own slots, so the first one gained sits at this index.
    const auto button = AbilityPanel::instance->containerList.at(OwnSlots());
    EXPECT_EQ(button->currentDeviceBase, device);
    EXPECT_EQ(button->abilityIconImage->sprite, device->deviceIcon);
    EXPECT_FLOAT_EQ(device->cdSpeed, row.charge);
    EXPECT_GE(button->percent, 1) << "a device comes charged";

    // The charge is full here, so the pause alone can hold the shot back.
    GameManager::instance->GamePause();
    Press(FirstDeviceKey());
    GameManager::instance->GameUnPause();
    EXPECT_GE(device->deviceTimer, 1) << "no device fires while the game is paused";

    Press(FirstDeviceKey());
    // Firing empties the timer; the small allowance covers the charge gained during the key press.
    EXPECT_LT(device->deviceTimer, 0.01f);
    row.fired(*this, 0);

    // A rate of 0.04 gives 0.08 after the two seconds spent in fired.
    const float charged = device->deviceTimer;
    EXPECT_NEAR(charged, row.charge * 2, 0.01f) << "after two seconds of charging";
    Press(FirstDeviceKey());
    // A shot would have reset the timer to about 0, so a higher value proves that the key was
    // ignored.
    EXPECT_GT(device->deviceTimer, charged) << "a charging device does not fire";
    // Leaves half a second to go: at a rate of 0.04 the timer starts from 0.98, and 0.6 s later it
    // has passed 1.
    device->deviceTimer = 1 - device->cdSpeed * 0.5f;
    Wait(0.6f);
    EXPECT_GE(button->percent, 1);

    // The level comes before the recharge, so that the second shot is fired with the new values.
    row.raise(*this);
    Recharge();
    ClickAt(button->Position());
    EXPECT_LT(device->deviceTimer, 0.05f) << "its button fires it too";
    row.fired(*this, 1);
}

// The rows run in the order of their fields: charge rate at level 0, ground, checks, and the
// upgrade to buy. Their functions capture nothing, so what one leaves for another goes through the
// static laidOut.
const ActiveRow activeRows[] = {
    {.name = "miningRocket",
     .charge = 0.04f,
     .prepare = [](DevicesTest& t) { t.Shaft(2); },
     .fired =
         [](DevicesTest& t, int level) {
             // Damage stays in the tile between the shots: 2 * 0.6 = 1.2 after the first, and 3 *
             // 0.6 = 1.8 more makes 3.0.
             t.Wait(2 - 0.05f);
             // Every rocket blasts within 2 units of the tile below: two at first, three more after a level.
             EXPECT_NEAR(DevicesTest::DamageAt(0, 2), level == 0 ? 2 * 0.6f : (2 + 3) * 0.6f, 1e-3f);
         },
     .raise = [](DevicesTest&) { DevicesTest::Raise("miningRocketCount"); }},
    {.name = "circleAutoAbsorb",
     .charge = 0.02f,
     // The bomb pulls what lies within its radius when it is placed: first 4 units, then 6.
     .prepare =
         [](DevicesTest& t) { DevicesTest::laidOut = DevicesTest::Nugget(t.robot->Position() + Vec3(3, -0.1f, 0)); },
     .fired =
         [](DevicesTest& t, int level) {
             // Measured before the wait, as the starting point for the pull.
             const float away = Distance(DevicesTest::laidOut->Position(), t.robot->Position());
             t.Wait(1);
             // Either sign will do: the nugget has left its idle state, or it has come more than
             // one unit closer.
             EXPECT_TRUE(DevicesTest::laidOut->thisMineralState != MineralSingle::MineralState::Idle ||
                         Distance(DevicesTest::laidOut->Position(), t.robot->Position()) < away - 1)
                 << "pulled in at level " << level;
             t.Wait(1);
         },
     .raise =
         [](DevicesTest& t) {
             // The new nugget lies 5 units off, outside the first radius of 4 and inside the
             // raised one of 6, so it moves only if the level took effect.
             DevicesTest::Raise("circleAutoAbsorbRadius");
             DevicesTest::laidOut = DevicesTest::Nugget(t.robot->Position() + Vec3(5, -0.1f, 0));
             t.Wait(0.3f);
         }},
    {.name = "energySteelPipe",
     .charge = 0.02f,
     .fired =
         [](DevicesTest& t, int level) {
             t.Wait(0.1f);
             EXPECT_TRUE(t.robot->gotEnergySteelPipeBuff);
             // High in the air, the pipe shows its whole length.
             const auto pipe = FindAllInScene<EnergySteelPipe>().back();
             // Moving the pipe away also takes the robot out of it, which is why the bonus is gone
             // in the check below.
             pipe->SetPosition({0.5f, 60.5f, 0});
             t.Wait(0.1f);
             EXPECT_FLOAT_EQ(pipe->pipeSpriteRenderer->node->LocalScale().y, level == 0 ? 8 : 12);
             EXPECT_FALSE(t.robot->gotEnergySteelPipeBuff);
             // Brings the row to its two seconds: 0.1 + 0.1 + 1.8.
             t.Wait(1.8f);
         },
     .raise = [](DevicesTest&) { DevicesTest::Raise("energySteelPipeLength"); }},
    {.name = "explorationWave",
     .charge = 0.02f,
     .prepare =
         [](DevicesTest& t) {
             // Sets the robot off to the side before the gain, so that earth is already shown
             // there when the wave starts.
             t.robot->SetPosition({DevicesTest::site + 6.5f, 0.45f, 0});
         },
     .fired =
         [](DevicesTest& t, int level) {
             t.Wait(2);
             // Earth was shown out to 6.5 units from the site; the wave spreads the light to within its radius.
             const int reach = level == 0 ? 11 : 13;
             // The pair of checks pins the edge: column 11 is lit and 12 dark at first, then 13
             // lit and 14 dark.
             EXPECT_TRUE(DevicesTest::AnyTileAt(reach, 1)->showing);
             EXPECT_FALSE(DevicesTest::AnyTileAt(reach + 1, 1)->showing);
         },
     .raise = [](DevicesTest&) { DevicesTest::Raise("explorationWaveRadius"); }},
    {.name = "horizontalMiningLaser",
     .charge = 0.06f,
     .prepare = [](DevicesTest& t) { t.Shaft(3); },
     .fired =
         [](DevicesTest& t, int level) {
             t.Wait(2);
             const auto beams = FindAllInScene<HorizontalMiningLaser>();
             // The first beam is still there at the second shot, which adds two more.
             ASSERT_EQ(std::ssize(beams), level == 0 ? 1 : 3);
             if (level == 0) {
                 // Facing left, a beam digs 0.25 every quarter of a second, whatever its level.
                 const float dug = DevicesTest::DamageAt(-1, 2);
                 // Two seconds hold about eight quarters, and seven are required, so 1.75 is the
                 // least that passes.
                 EXPECT_GE(dug, 7 * 0.25f - 1e-3f);
                 // No remainder means that the damage came in whole steps of 0.25.
                 EXPECT_NEAR(std::fmod(dug, 0.25f), 0, 1e-3f);
                 EXPECT_FLOAT_EQ(DevicesTest::DamageAt(1, 2), 0);
             } else {
                 // The raised shot sets its beams half a unit above and below the robot's height
                 // of -2.5.
                 EXPECT_FLOAT_EQ(beams[1]->Position().y, -2);
                 EXPECT_FLOAT_EQ(beams[2]->Position().y, -3);
             }
         },
     .raise = [](DevicesTest&) { DevicesTest::Raise("horizontalMiningLaserWidth"); }},
    {.name = "instantReturn",
     .charge = 0.02f,
     .prepare = [](DevicesTest& t) { t.Shaft(3); },
     .fired =
         [](DevicesTest& t, int) {
             t.Wait(0.6f);
             EXPECT_LT(Distance(t.robot->Position(), MinerTruck::Where()), 1e-3f);
             // Puts the robot back down the shaft, or the second return would have no distance to
             // cover.
             t.robot->SetPosition({DevicesTest::site + 0.5f, -2.5f, 0});
             // The rest of the two seconds, less the 0.6 already waited.
             t.Wait(2 - 0.6f);
         },
     .raise =
         [](DevicesTest&) {
             DevicesTest::Raise("instantReturnChargeSpeed");
             EXPECT_FLOAT_EQ(FindInScene<InstantReturnDevice>()->cdSpeed, 0.03f);
         }},
    {.name = "miningBombSpawner",
     .charge = 0.02f,
     .fired =
         [](DevicesTest& t, int level) {
             t.Wait(2);
             // Column 4 falls to the first bomb; column 5 has to outlast it, so that its fall can
             // show the wider radius.
             EXPECT_FALSE(Stands(DevicesTest::TileAt(4, 0)));
             EXPECT_EQ(Stands(DevicesTest::TileAt(5, 0)), level == 0) << "beyond the radius of 4, within 5";
         },
     .raise = [](DevicesTest&) { DevicesTest::Raise("miningBombSpawnerRadius"); }},
    {.name = "miningElectronicTower",
     .charge = 0.025f,
     .fired =
         [](DevicesTest& t, int level) {
             t.Wait(2);
             const auto towers = FindAllInScene<MiningElectronicTower>();
             ASSERT_FALSE(towers.empty());
             // The level lengthens a tower's life from 14 to 21 seconds, and the newest tower is
             // the last one found.
             EXPECT_FLOAT_EQ(towers.back()->towerLastTime, level == 0 ? 14 : 21);
             EXPECT_EQ(towers.back()->targetTileSingle, DevicesTest::TileAt(0, 0));
             if (level == 0) {
                 // Twelve blows of 0.2 make 2.4; the tolerance of 0.41 admits two blows more or
                 // fewer.
                 EXPECT_NEAR(DevicesTest::DamageAt(0, 0), 12 * 0.2f, 0.41f);
             } else {
                 // The first tower lives for 14 seconds and is still standing when the second is
                 // placed.
                 ASSERT_EQ(towers.size(), 2u);
                 EXPECT_FLOAT_EQ(towers[0]->towerLastTime, 14) << "a standing tower keeps its values";
             }
         },
     .raise =
         [](DevicesTest&) {
             DevicesTest::Raise("miningElectronicTowerLastTime");
             EXPECT_FLOAT_EQ(FindInScene<MiningElectronicTowerSpawnerDevice>()->cdSpeed, 0.025f)
                 << "the tower keeps the charge rate of its object";
         }},
};

// Names each test after its device, so row names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(, ActiveDevices, testing::ValuesIn(activeRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DevicesTest, InstantReturnIsRefusedInCavesAndTimeCracksAndStopsWhenTheRobotFliesIntoOne) {
    Begin();
    Shaft(3);
    Gain("instantReturn");
    auto& device = *FindInScene<InstantReturnDevice>();
    GameManager& game = *GameManager::instance;
    // Each flag is set by itself and cleared before the next, so a refusal can be put down to that
    // flag.
    for (bool* away : {&game.minerInCave, &game.minerInSpecialRoom, &robot->enterCave}) {
        *away = true;
        Press(FirstDeviceKey());
        Wait(0.6f);
        *away = false;
        EXPECT_GE(device.deviceTimer, 1) << "the charge is kept";
        // The robot is still near the bottom of the shaft, more than 2 units from the truck.
        EXPECT_GT(Distance(robot->Position(), MinerTruck::Where()), 2);
    }

    const Vec3 start = robot->Position();
    Press(FirstDeviceKey());
    // The return takes up to 0.6 s, so after 0.1 s it is under way and the cave has to interrupt
    // it.
    Wait(0.1f);
    robot->EnterCave(start);
    Wait(1);
    EXPECT_GT(Distance(robot->Position(), MinerTruck::Where()), 2) << "the cave's flight wins";
}

TEST_F(DevicesTest, LeavingOneOfTwoOverlappingPipesKeepsTheBonus) {
    Begin();
    Gain("energySteelPipe");
    // The pipes will stand at 0.5 and 1.3 from the site. At 2.2 the robot is 1.7 from the first,
    // outside it, and 0.9 from the second, inside it; at 5 it is clear of both.
    robot->SetPosition({site + 0.5f, 0.45f, 0});
    Press(FirstDeviceKey());
    robot->SetPosition({site + 1.3f, 0.45f, 0});
    // Fills the charge by hand, since 0.02 a second would take 50 seconds, and the first pipe has
    // to be standing still.
    FindInScene<EnergySteelPipeDevice>()->deviceTimer = 1;
    Wait(0.05f);
    Press(FirstDeviceKey());
    Wait(0.1f);
    ASSERT_EQ(Count<EnergySteelPipe>(), 2);
    EXPECT_TRUE(robot->gotEnergySteelPipeBuff);
    robot->SetPosition({site + 2.2f, 0.45f, 0});
    Wait(0.1f);
    EXPECT_TRUE(robot->gotEnergySteelPipeBuff) << "still inside the second pipe";
    robot->SetPosition({site + 5, 0.45f, 0});
    Wait(0.1f);
    EXPECT_FALSE(robot->gotEnergySteelPipeBuff);

    // Boarding the truck inside a pipe takes the bonus too.
    robot->SetPosition({site + 2.2f, 0.45f, 0});
    Wait(0.1f);
    ASSERT_TRUE(robot->gotEnergySteelPipeBuff);
    // A hidden robot never walks out of the pipe, so the bonus has to be dropped without that
    // step.
    robot->SetActive(false);
    Wait(0.1f);
    // Moved while hidden, so that it does not reappear inside the pipe and gain the bonus again.
    robot->SetPosition({site + 5, 0.45f, 0});
    robot->SetActive(true);
    Wait(0.1f);
    EXPECT_FALSE(robot->gotEnergySteelPipeBuff);
}

TEST_F(DevicesTest, TheMineralTeleportEmptiesTheBagOnItsChargeAlsoWhileTheRobotIsHidden) {
    Begin();
    Nugget(robot->Position() + Axis::right);
    Wait(1.5f);
    // The bag must hold something, or the later rise in gold would prove nothing.
    ASSERT_EQ(MinerRobotBag::instance->mineralSingleInBagList.size(), 1u);
    // Hidden before the device is gained, so the whole charge runs without an active robot.
    robot->SetActive(false);
    Gain("mineralTeleport");
    const auto& panel = *RobotBagPanel::instance;
    EXPECT_TRUE(panel.teleportChargeSlider->node->ActiveSelf());
    const int gold = Gold();
    // It starts at 0.85 and fills by 0.04 a second, so it goes off 3.75 s after it was gained.
    Wait(2.8f);
    // With the 0.6 s in Gain about 3.4 s have passed: 0.85 + 3.4 * 0.04 = 0.986, just short of
    // full.
    EXPECT_EQ(Gold(), gold);
    EXPECT_NEAR(panel.teleportChargeSlider->value, MineralTeleportDevice::instance->teleportTimer, 1e-3f);
    Wait(0.6f);
    // Now about 4 s have passed, beyond the 3.75 needed.
    EXPECT_GT(Gold(), gold);
    EXPECT_TRUE(MinerRobotBag::instance->mineralSingleInBagList.empty());
    // The timer has started over, with about a quarter of a second of charge in it.
    EXPECT_LT(MineralTeleportDevice::instance->teleportTimer, 0.05f);
    Raise("mineralTeleportChargeSpeed");
    EXPECT_FLOAT_EQ(MineralTeleportDevice::instance->teleportChargeSpeed, 0.06f);
}

TEST_F(DevicesTest, TheShockWaveRingsOutEveryFiveSecondsAndReachesFartherWithALevel) {
    Begin();
    Gain("aroundShockWave");
    // Gain has already used 0.6 s, so this is about 4.5 s in, before the first ring at 5.
    Wait(3.9f);
    EXPECT_FLOAT_EQ(DamageAt(0, 0), 0);
    Wait(1);
    // About 5.5 s in, one ring has struck for 0.1.
    EXPECT_NEAR(DamageAt(0, 0), 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(FindInScene<AroundShockWave>()->range, 4);
    Raise("aroundShockWaveRange");
    Wait(5);
    // The second ring, at 10 s, adds another 0.1 to the same tile.
    EXPECT_NEAR(DamageAt(0, 0), 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(FindInScene<AroundShockWave>()->range, 6);
}

TEST_F(DevicesTest, TheTruckLineMinesBetweenTruckAndRobotOnlyWithinItsRadius) {
    Begin();
    Shaft(3);
    // A point two units left of the robot and level with the surface, so the line to the truck
    // slants through the earth of column -1.
    const Vec3 near = robot->Position() + Vec3(-2, 2.5f, 0);
    MinerTruck::instance->SetPosition({near.x, MinerTruck::Where().y, 0});
    Gain("lineToTruckMining");
    // Found even while inactive, as the device hides its line when it is out of reach.
    const auto& device = *FindInScene<LineToTruckMiningDevice>(Inactive::Include);
    Wait(1);
    EXPECT_TRUE(device.miningLine->node->Active());
    // The slanting line may work on either tile of the column, so their damage is added up.
    EXPECT_GT(DamageAt(-1, 0) + DamageAt(-1, 1), 0);

    MinerTruck::instance->SetPosition({near.x - 12, MinerTruck::Where().y, 0});
    Wait(0.1f);
    EXPECT_FALSE(device.miningLine->node->Active()) << "12 units away, beyond the radius of 10";
    // Neither the truck nor the robot moves from here on, so the line's return is due to the level
    // alone.
    Raise("lineToTruckMiningRadius");
    Wait(0.1f);
    EXPECT_TRUE(device.miningLine->node->Active());
}

TEST_F(DevicesTest, TheTrucksAbsorberLiftsNuggetsFromItsBoxWhichALevelWidens) {
    Begin();
    MinerTruck::instance->SetPosition({site + 0.5f, MinerTruck::Where().y, 0});
    // Six units off to the left, where the robot does not pick up the nuggets itself.
    robot->SetPosition({site - 5.5f, 0.45f, 0});
    // Opens two rows in columns 0 and 4, so that both nuggets lie free at y = -1.5 and differ only
    // in their distance from the truck.
    for (int right : {0, 4}) {
        for (int down : {0, 1}) TileAt(right, down)->Digged(1000);
    }
    Wait(0.5f);
    Gain("verticalAutoAbsorb");
    const int gold = Gold();
    // A box 6 wide reaches 3 units to each side of the truck: the first nugget is right below it,
    // the second 4 units away.
    const auto inside = Nugget({site + 0.5f, -1.5f, 0}), outside = Nugget({site + 4.5f, -1.5f, 0});
    Wait(1.5f);
    EXPECT_EQ(inside->thisMineralState, MineralSingle::MineralState::MoveToTruck);
    EXPECT_GT(Gold(), gold);
    EXPECT_EQ(outside->thisMineralState, MineralSingle::MineralState::Idle) << "four units out of a box 6 wide";
    Raise("verticalAutoAbsorbWidth");
    Wait(1.5f);
    // The same nugget, untouched since, now falls inside the widened box.
    EXPECT_EQ(outside->thisMineralState, MineralSingle::MineralState::MoveToTruck);
}

TEST_F(DevicesTest, TheTrucksDiggersHammerTheTileBelowThemAndALevelHangsAnother) {
    Begin();
    MinerTruck::instance->SetPosition({site + 0.5f, MinerTruck::Where().y, 0});
    // Keeps the robot away from the column, so that the damage there comes from the digger.
    robot->SetPosition({site - 5.5f, 0.45f, 0});
    Gain("verticalAutoDig");
    Wait(3);
    const float dug = DamageAt(0, 0);
    // At least three blows in three seconds; the small allowance takes up rounding.
    EXPECT_GT(dug, 0.2f * 3 - 1e-4f);
    // The shift of 1e-4 guards against rounding: a sum of 0.59999 would otherwise leave a
    // remainder near 0.2 instead of near 0.
    EXPECT_NEAR(std::fmod(dug + 1e-4f, 0.2f), 1e-4f, 1e-3f) << "0.2 a blow";
    Raise("verticalAutoDigCount");
    const auto& diggers = VerticalAutoDigDevicesManager::instance->devicesList;
    ASSERT_EQ(diggers.size(), 2u);
    // Two diggers hang a unit apart, centred on the truck.
    EXPECT_FLOAT_EQ(diggers[0]->node->LocalPosition().x, -0.5f);
    EXPECT_FLOAT_EQ(diggers[1]->node->LocalPosition().x, 0.5f);
}

TEST_F(DevicesTest, TheChestOffersOnlyWhatIsLeftAndRefreshesWithoutLimit) {
    Begin();
    for (const char* name : {"verticalAutoAbsorb", "instantReturn", "miningRocket", "circleAutoAbsorb"})
        EXPECT_FALSE(Devices().GetUnlockedValueByString(name));
    // A fresh profile has four devices that need no unlocking; two of them are gained already.
    Devices().UnlockedNewDevice("circleAutoAbsorb");
    Devices().UnlockedNewDevice("explorationWave");
    // Gaining a device again must not add a second slot.
    Devices().UnlockedNewDevice("circleAutoAbsorb");
    // No device has this name, so it must not add a slot either.
    Devices().UnlockedNewDevice("goldenShovel");
    Frames(2);
    EXPECT_EQ(AbilityPanel::instance->containerList.size(), OwnSlots() + 2) << "a device is gained once";
    // This list feeds the reward panel; the chest's cards below do not draw on it, yet it is empty
    // once a card is picked.
    Unlocks().thisRoundMiningDeviceList = {"miningBombSpawnerMiningDeviceUnlock"};

    GameManager::instance->DeviceChooseBegin();
    ClickNode("devicesChoosePanel/chest");
    Wait(2);
    DevicesChoosePanel& panel = *DevicesChoosePanel::instance;
    // Each pass checks a deal and asks for the next, so four rerolls in a row must all work.
    for (int deal = 0; deal < 4; ++deal) {
        // Four free devices less the two gained leave two, and a card must not be repeated to fill
        // a third place.
        ASSERT_EQ(panel.containerList.size(), 2u);
        EXPECT_EQ(panel.containersCount, 2);
        const float gap = panel.gapDistance;
        // Two cards are centred as a pair, each half a gap from the middle.
        EXPECT_FLOAT_EQ(panel.containerList[0]->node->LocalPosition().x, -gap / 2);
        EXPECT_FLOAT_EQ(panel.containerList[1]->node->LocalPosition().x, gap / 2);
        for (const auto& card : panel.containerList) {
            const std::string& name = card->currentDeviceDataSO->deviceName;
            EXPECT_TRUE(name == "aroundShockWave" || name == "energySteelPipe") << name;
        }
        ClickLabel("Reroll");
        Wait(1);
    }
    // Read after the last reroll, because that dealt the cards anew, and copied before the click.
    const std::string picked = panel.containerList[1]->currentDeviceDataSO->deviceName;
    ClickAt(panel.containerList[1]->Position());
    Wait(0.6f);
    EXPECT_TRUE(Devices().GetUnlockedValueByString(picked));
    EXPECT_FALSE(GameManager::instance->gamePausing);
    EXPECT_TRUE(Unlocks().thisRoundMiningDeviceList.empty());
}

TEST_F(DevicesTest, ADeviceChestOpensTheChoiceAndItsPickComesToTheAbilityBar) {
    Begin(Tool::Manuscript, a, 0.1f);
    const auto chest = Spawn<TreasureMineral>("Prefab/treasureMinerals/TreasureMineral_relic", {site + 0.5f, -3.5f, 0});
    chest->thisTreasureType = TreasureMineral::TreasureType::Device;
    // Holds the dig key until the robot reaches the chest three rows down, which opens the choice
    // and pauses the game.
    Press(Key::S, 5);
    ASSERT_TRUE(GameManager::instance->gamePausing);
    Wait(1);
    ClickNode("devicesChoosePanel/chest");
    Wait(2);
    const auto cards = DevicesChoosePanel::instance->containerList;
    // Nothing has been gained yet, so the four free devices are enough for a full deal of three.
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_TRUE(Shows(LocalisationSystem::GetUILocalisedValue("chooseDevice")));
    const std::string picked = cards[0]->currentDeviceDataSO->deviceName;
    ClickAt(cards[0]->Position());
    Wait(1);
    EXPECT_FALSE(GameManager::instance->gamePausing);
    EXPECT_TRUE(Devices().GetUnlockedValueByString(picked));
    // Of the free devices aroundShockWave alone works without a key and so takes no slot on the
    // ability bar.
    const bool active = picked != "aroundShockWave";
    EXPECT_EQ(AbilityPanel::instance->containerList.size(), OwnSlots() + (active ? 1 : 0));
}

TEST_F(DevicesTest, EveryDeviceHasACardThatFitsInBothLanguages) {
    Begin();
    GameManager::instance->DeviceChooseBegin();
    ClickNode("devicesChoosePanel/chest");
    Wait(2);
    // One card is filled with each device in turn, which tries their texts in the layout the
    // player sees.
    DeviceChooseContainer& card = *DevicesChoosePanel::instance->containerList.at(0);
    const auto devices = LoadAll<DeviceDataSO>("DeviceDatas");
    // The eight rows of activeRows and the five devices that work by themselves.
    EXPECT_EQ(devices.size(), 13u);
    for (auto language : {LocalisationSystem::Language::English, LocalisationSystem::Language::Chinese}) {
        LocalisationSystem::instance->SetLanguage(language);
        for (auto device : devices) {
            SCOPED_TRACE(device->deviceName);
            EXPECT_TRUE(device->deviceIcon && !device->deviceNameCH.empty() && !device->deviceDescriptionCH.empty());
            // Ties the data to the manager by name: miningRocket needs a bool named
            // deviceMiningRocketUnlocked.
            EXPECT_NE(FieldOf<bool>(Devices(), "device" + Capitalized(device->deviceName) + "Unlocked"), nullptr);
            card.currentDeviceDataSO = device;
            card.ShowData();
            // A frame for the new text to be laid out before its overflow is read.
            Frames(1);
            for (auto text : card.node->GetAllInChildren<Text>()) EXPECT_FALSE(text->Overflows()) << text->Shown();
        }
    }
}

TEST_F(DevicesTest, ARewardPanelForADeviceGainedAlreadyOffersNothing) {
    Begin();
    Devices().UnlockedNewDevice("explorationWave");
    Unlocks().thisRoundMiningDeviceList = {"explorationWave"};
    GameManager::instance->RewardMiningDeviceChooseBegin();
    Wait(1);
    EXPECT_TRUE(DevicesChoosePanel::instance->containerList.empty());
    // With no card to pick, the Close button is the way out of the pause.
    ClickLabel("Close");
    Wait(0.6f);
    EXPECT_FALSE(GameManager::instance->gamePausing);
}

TEST_F(DevicesTest, ReturnTakesTheSecondDeviceOfTheRewardPanel) {
    Begin();
    const std::vector<std::string> names = {"miningBombSpawner", "miningRocket"};
    // Written through the pointer without a test for null, so both names must have a flag of their
    // own.
    for (const std::string& name : names) *FieldOf<bool>(Unlocks(), name + "MiningDeviceUnlock") = true;
    Unlocks().thisRoundMiningDeviceList = {names[0] + "MiningDeviceUnlock", names[1] + "MiningDeviceUnlock"};
    // It is dealt as it opens, and Reroll comes before the cards among its buttons.
    GameManager::instance->RewardMiningDeviceChooseBegin();
    Wait(1);
    Press(Key::Return);
    Wait(0.6f);
    EXPECT_FALSE(GameManager::instance->gamePausing);
    // The first device stays locked, so Return took one card and not both.
    EXPECT_TRUE(Devices().GetUnlockedValueByString(names[1]));
    EXPECT_FALSE(Devices().GetUnlockedValueByString(names[0]));
}

TEST_F(DevicesTest, AGainedDeviceHasAnUpgradePageWhosePurchaseReloadsIt) {
    Begin();
    // Reads the page list anew at each call, so it can be compared before and after the gain.
    const auto pages = [] {
        std::vector<std::string> names;
        for (auto page : UpgradePanel::instance->upgradePanelDataSOlist) names.push_back(page->pageName);
        return names;
    };
    MainCanvas::instance->ShowUpgradePanel();
    Wait(0.5f);
    EXPECT_FALSE(std::ranges::count(pages(), "miningRocket"));
    // Closed and opened again, so that the panel can take in the new device.
    MainCanvas::instance->CloseUpgradePanel();
    Wait(0.5f);

    Gain("miningRocket");
    MainCanvas::instance->ShowUpgradePanel();
    Wait(0.5f);
    EXPECT_TRUE(std::ranges::count(pages(), "miningRocket"));
    for (auto page : UpgradePanel::instance->upgradePanelDataSOlist) {
        // Turns to the device's page, as its upgrade has to be on show before it can be found
        // below.
        if (page->pageName == "miningRocket") UpgradePanel::instance->ChangeUpgradePanelDataSO(page);
    }
    Frames(2);
    // Gives the run enough gold for the purchase.
    MoneyManager::instance->AddGold(1000);
    UpgradePanel::instance->node->Find("miningRocketSpeed")->Get<UpgradeContainer>()->ButtonClickDown();
    // The rate rises from 0.04 to 0.06 with no call to UpdateData here, so the purchase itself
    // must reload the device.
    EXPECT_FLOAT_EQ(FindInScene<MiningRocketLuncherDevice>()->cdSpeed, 0.06f);
}

}  // namespace
