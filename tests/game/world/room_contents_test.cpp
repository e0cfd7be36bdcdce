/*
 * Tests what the rooms, caves and surface of a planet contain: which room gets what, the reminder
 * icon, the chests of each cave, and the small treasures with their drops. Furnish clears the
 * generator's requests, sets a few by hand and returns the names of what was spawned, so that the
 * results do not depend on the random world. The cave tests place the cave themselves, and the
 * treasure test needs a landed ship.
 */
#include "game/core/save/data_persistence_manager.h"
#include "game/mining/chests/treasure_box.h"
#include "game/mining/chests/treasure_mineral.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/progression/world_objects/little_treasures.h"
#include "game/ui_round/effects/overlays.h"
#include "game/world/rooms/caves.h"
#include "game/world/rooms/special_room_time_crack.h"
#include "game/world/rooms_test.h"

namespace {

using TreasureType = TreasureMineral::TreasureType;

class RoomContentsTest : public RoomsTest {
protected:
    /// Furnishes these rooms afresh, with nothing asked for but what `ask` sets.
    static std::vector<std::string> Furnish(std::vector<Vec2> big, std::vector<Vec2> small,
                                            const std::function<void(NoiseMapReader&)>& ask) {
        NoiseMapReader& map = Map();
        map.deviceCount = map.bluePrintCount = map.altarCount = map.gamblingMachineCount = 0;
        map.relicCount = map.treasureBoxCount = map.portalCount = map.droneCount = map.truckAbilityBoxCount = 0;
        map.timeCrackCount = map.specialRoomVelunCount = 0;
        map.mazeMapSprite = nullptr;
        map.bigRoomPointsList = std::move(big);
        map.smallRoomPointsList = std::move(small);
        ask(map);
        map.SpawnRoomsStuff();
        std::vector<std::string> names;
        for (Ref<Node> stuff : map.roomStuffList) {
            const auto chest = stuff->Get<TreasureMineral>();
            names.push_back(chest ? std::string(EnumName(chest->thisTreasureType)) : stuff->name);
        }
        return names;
    }
    // Writes the flag straight into the loaded save data, as if the meeting had taken place.
    static void Remember(std::string_view flag) {
        DataPersistenceManager::instance->gameData.playerPrefsList.Set(flag, 1);
    }
    // Turns a map cell into the world position where its contents are expected.
    static Vec3 Room(Vec2 cell) { return Vec3(Map().GetPosByGlobalXY(cell.x, cell.y), 0); }
};

TEST_F(RoomContentsTest, TheShallowestBigRoomsGetTheDevicesAndTheRestWaitsInOrder) {
    Generate(0);
    // The second number is the depth. Sorted by it, the rooms at 12 and 25 get the two devices and
    // the one at 40 the blueprint. Nothing is left for the altar and the gambling machine.
    const std::vector<Vec2> rooms{{10, 40}, {20, 12}, {30, 25}};
    const auto names = Furnish(rooms, {}, [](NoiseMapReader& map) {
        map.deviceCount = 2;
        map.bluePrintCount = map.altarCount = map.gamblingMachineCount = 1;
    });
    EXPECT_EQ(names, (std::vector<std::string>{"Device", "Device", "BluePrint"}));
    EXPECT_EQ(Map().roomStuffList[0]->Position(), Room(rooms[1]));
    EXPECT_EQ(Map().roomStuffList[1]->Position(), Room(rooms[2]));
    EXPECT_EQ(Map().roomStuffList[2]->Position(), Room(rooms[0]));
    // Each room is taken off the list as it is filled, so no room is used twice.
    EXPECT_TRUE(Map().bigRoomPointsList.empty());
}

TEST_F(RoomContentsTest, SmallRoomsFillInTheirOrderAndWhoeverWasMetIsNotMetAgain) {
    Generate(0);
    const std::vector<Vec2> six{{8, 10}, {16, 10}, {24, 10}, {32, 10}, {40, 10}, {48, 10}};
    const auto all = [](NoiseMapReader& map) {
        map.relicCount = map.treasureBoxCount = map.droneCount = map.truckAbilityBoxCount = 1;
        map.timeCrackCount = map.specialRoomVelunCount = 1;
    };
    // The big rooms are there as well, but nothing is asked for that belongs in them, so they add
    // no names.
    EXPECT_EQ(Furnish(six, six, all), (std::vector<std::string>{"Relic", "treasureBox", "droneBox", "TruckAbility",
                                                                "TimeCrack", "SpecialRoomVelun"}));
    EXPECT_TRUE(Map().smallRoomPointsList.empty());

    // With this meeting behind the player the time crack is left out, and the next guest moves up
    // without a gap.
    Remember("talkedWithBoyStudent");
    EXPECT_EQ(Furnish({}, six, all),
              (std::vector<std::string>{"Relic", "treasureBox", "droneBox", "TruckAbility", "SpecialRoomVelun"}));
    Remember("gotVelunBless");
    EXPECT_EQ(Furnish({}, six, all), (std::vector<std::string>{"Relic", "treasureBox", "droneBox", "TruckAbility"}));
    EXPECT_TRUE(FindAllInScene<SpecialRoomTimeCrack>().empty()) << "the earlier furnishings are gone";
}

TEST_F(RoomContentsTest, TheBlueprintReminderPointsAtARoomUntilTheRobotArrives) {
    Generate(0);
    Furnish({{20, 12}}, {}, [](NoiseMapReader& map) { map.bluePrintCount = 1; });
    // Counted first, because the scene may hold other icons; only the difference matters.
    const size_t before = FindAllInScene<StuffRemindIconContainer>().size();
    Map().SpawnBigRoomRemindIconObject();
    Frames(2);
    ASSERT_EQ(FindAllInScene<StuffRemindIconContainer>().size(), before + 1);
    // The newest object is taken to be the reminder, and its type and position confirm it.
    const Ref<StuffObjectBase> reminder = FindAllInScene<StuffObjectBase>().back();
    EXPECT_EQ(reminder->thisStuffType, StuffObjectBase::StuffType::BluePrint);
    EXPECT_EQ(reminder->Position(), Map().roomStuffList[0]->Position());
    // 1.5 beside the room is near enough to count as arriving, and the icon goes.
    MinerRobot::instance->SetPosition(reminder->Position() + Vec3(1.5f, 0, 0));
    Frames(2);
    EXPECT_EQ(FindAllInScene<StuffRemindIconContainer>().size(), before);
}

TEST_F(RoomContentsTest, EachPlanetHasItsCaveWhoseExitStandsWhereTheGeneratorSaid) {
    // The index is the level and the value its cave. There are four caves, so levels 4 and 5 use
    // the first again.
    constexpr int caveOfLevel[] = {0, 1, 2, 3, 0, 0};
    for (int level : {0, 1, 2, 3, 4, 5}) {
        Generate(level);
        CaveManager& caves = *CaveManager::instance;
        // The position is that of the exit, not of the cave's own node: the cave is shifted until
        // its exit stands exactly there. It stays inactive meanwhile.
        caves.SetCavePos({10, -500, 0});
        EXPECT_EQ(caves.currentCave, caves.caves[caveOfLevel[level]]) << level;
        EXPECT_EQ(caves.currentCave->caveExit->Position(), Vec3(10, -500, 0));
        EXPECT_FALSE(caves.currentCave->node->Active());
    }
}

TEST_F(RoomContentsTest, TheTechnologyChestStaysWhileTheCaveHidesAToolOrTruckNotYetFound) {
    Generate(1);
    BluePrintAndUnlockManager& finds = *BluePrintAndUnlockManager::instance;
    // The cases below rest on this planet having just one tool to find.
    ASSERT_EQ(Level().artifactBluePrintList, std::vector<std::string>{"impact"});
    struct Case {
        int trinket, impact;
        bool technology;
    };
    // Either find still missing keeps the chest. With the tool found but the trinket not, as in 0
    // and 1, it stays; only 1 and 1 removes it.
    for (const Case test : {Case{0, 0, true}, Case{0, 1, true}, Case{1, 0, true}, Case{1, 1, false}}) {
        finds.secondPlanetTrinkGot = test.trinket;
        finds.miningToolImpactBluePrintGot = test.impact;
        EXPECT_EQ(CaveHoldsTechnology(), test.technology) << test.trinket << test.impact;
        Cave& cave = *CaveManager::instance->currentCave;
        // Clears the chests of this case, so that the next one does not meet them.
        cave.node->DestroyChildren();
    }
    finds.secondPlanetTrinkGot = finds.miningToolImpactBluePrintGot = 1;
    CaveManager::instance->SetCavePos({0, -500, 0});
    Frames();
    // The cave is inactive until the robot enters, so the search has to include inactive nodes.
    const auto chests = CaveManager::instance->currentCave->node->GetAllInChildren<TreasureMineral>(Inactive::Include);
    ASSERT_EQ(chests.size(), 2u);
    // With nothing left to find, a relic stands in the second place and no third chest comes.
    EXPECT_EQ(chests[1]->thisTreasureType, TreasureType::Relic);
}

TEST_F(RoomContentsTest, LittleTreasuresStandApartOnTheSurfaceAndTheirDropsWaitToLand) {
    Land(0);
    // A reference to the manager's own list, so treasures spawned later show up in it.
    auto& treasures = FindInScene<LittleTreasureSpawnManager>()->littleTreasureList;
    ASSERT_TRUE(Until([&] { return !treasures.empty(); }, 2));
    // More than can fit. In a world 60 wide the edge is 27, and from 11 to 27 at most six stand 3
    // apart, so twelve on both sides. The test asks only for more than three, since the places are
    // random.
    Level().littleTreasureCount = 20;
    FindInScene<LittleTreasureSpawnManager>()->SpawnLittleTreasures();
    EXPECT_GT(treasures.size(), 3u);
    const float edge = 0.45f * Map().worldWidth;
    for (Ref<LittleTreasure> treasure : treasures) {
        const float x = treasure->Position().x;
        EXPECT_TRUE(std::abs(x) >= 11 && std::abs(x) <= edge) << x;
        EXPECT_EQ(treasure->Position().y, 0);
        for (Ref<LittleTreasure> other : treasures) {
            if (other != treasure) {
                EXPECT_GE(std::abs(x - other->Position().x), 3);
            }
        }
    }

    MinerRobot& robot = *MinerRobot::instance;
    // Half a unit to the left of the treasure, which makes the drop fly to the right.
    robot.SetPosition({treasures[0]->Position().x - 0.5f, 5, 0});
    const Ref<ItemDrop> drop = treasures[0]->DropItem()->Get<ItemDrop>();
    drop->currentTreasureMineral->SetType(TreasureType::Scroll);
    Frames(3);
    // The robot sits right on the drop while it flies, and must not collect it yet.
    robot.SetPosition(drop->Position());
    Frames(2);
    EXPECT_FALSE(drop->got) << "not in flight";
    // Out of the way again, so that the drop can land without being collected at once.
    robot.SetPosition({0, 5, 0});
    ASSERT_TRUE(Until([&] { return drop->reachedGround; }, 3));
    EXPECT_GT(drop->Position().x, treasures[0]->Position().x + 2) << "it flies away from the robot";
    EXPECT_LT(drop->Position().x, treasures[0]->Position().x + 6);
    robot.SetPosition(drop->Position());
    Frames(2);
    EXPECT_TRUE(drop->got);
}

}  // namespace
