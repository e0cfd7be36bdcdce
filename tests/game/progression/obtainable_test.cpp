// Every find that changes the game has a way to the player: a planet's chests, its cave, the profile's level-up
// cards, or a box in the ground. These tests follow each one there through the shipped data.

#include "game/core/data/device_data_so.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/data/truck_ability_data_so.h"
#include "game/core/data/truck_data_so.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/progression/unlocks/relic_unlock_manager.h"
#include "game/world/level/level_map_data_so.h"
#include "support/data_test.h"

namespace {

using ObtainableTest = DataTest;

/// Kept for the collection: nothing in the game reads them.
const Names keepsakes = {"stuffBiggerBagBluePrintGot", "planetMapPlanetFBluePrintGot"};

constexpr const char* trinkets[] = {"firstPlanetTrink", "secondPlanetTrink", "thirdPlanetTrink", "fourthPlanetTrink",
                                    "fifthPlanetTrink"};

std::vector<Ref<LevelMapDataSO>> Planets() {
    auto levels = LoadAll<LevelMapDataSO>("LevelMapDataSO");
    levels.resize(5);  // The time crack and the tutorial hold no finds.
    return levels;
}

bool HasCave(const LevelMapDataSO& level) { return level.mazeSprite && level.mazeRadius > 0; }

std::string MapOf(int planet) { return fmt::format("planet{}", char('A' + planet)); }

/// Plays the finds of a campaign: every planet that its map has opened gives up its cave and all its chests, until
/// nothing more can be had.
void FindEverything(BluePrintAndUnlockManager& finds) {
    const auto planets = Planets();
    for (bool more = true; more;) {
        more = false;
        for (int index = 0; index < std::ssize(planets); ++index) {
            const LevelMapDataSO& planet = *planets[index];
            if (index > 0 &&
                finds.GetValueByString(fmt::format("planetMap{}BluePrintGot", Capitalized(MapOf(index)))) != 1)
                continue;
            const auto find = [&](const std::string& name) {
                more = true;
                finds.FondBluePrint(name);
            };
            // A cave's chests: the planet's trinket, and its technology while any is left.
            if (HasCave(planet)) {
                if (finds.GetValueByString(std::string(trinkets[index]) + "Got") != 1) find(trinkets[index]);
                if (const std::string artifact = finds.NextArtifactBluePrint(planet.artifactBluePrintList);
                    artifact != "money")
                    find(artifact);
            }
            for (std::string next; (next = finds.NextBluePrint(planet.unlockBluePrintList)) != "money";) find(next);
        }
    }
}

TEST_F(ObtainableTest, EveryBluePrintThatDoesSomethingLiesOnAPlanetThatCanBeReached) {
    BluePrintAndUnlockManager& finds = *BluePrintAndUnlockManager::instance;
    finds.ResetData();
    FindEverything(finds);
    for (const Field& field : ClassOf<BluePrintAndUnlockManager>().Fields()) {
        const std::string name(field.name);
        if (!name.ends_with("Got") || std::ranges::count(keepsakes, name)) continue;
        EXPECT_EQ(finds.GetValueByString(name), 1) << name << " cannot be found";
    }
}

TEST_F(ObtainableTest, ThePlanetsListsKeepTheirOrder) {
    const auto planets = Planets();
    for (int index = 0; index < std::ssize(planets); ++index) {
        const LevelMapDataSO& planet = *planets[index];
        SCOPED_TRACE(planet.Path());
        const Names& chests = planet.unlockBluePrintList;
        // The next planet's map comes among the first finds, so that one is not stuck for long.
        if (index + 1 < std::ssize(planets)) {
            const auto map = std::ranges::find(chests, MapOf(index + 1));
            ASSERT_NE(map, chests.end());
            EXPECT_LE(map - chests.begin(), 2);
        }
        EXPECT_GE(planet.bluePrintCount, chests.empty() ? 0 : 1);
        // The new tools wait in the caves.
        for (const char* tool : {"drill", "impact", "particle"}) EXPECT_EQ(std::ranges::count(chests, tool), 0) << tool;
        EXPECT_TRUE(planet.artifactBluePrintList.empty() || HasCave(planet));
        EXPECT_TRUE(planet.bossDropBluePrintList.empty()) << "a list that no chest reads";
    }
    for (const char* tool : {"drill", "impact", "particle"}) {
        EXPECT_EQ(
            std::ranges::count_if(
                planets, [&](auto planet) { return std::ranges::count(planet->artifactBluePrintList, tool) == 1; }),
            1)
            << tool;
    }
}

TEST_F(ObtainableTest, EveryRelicDeviceAndAbilityCanBeMet) {
    const auto planets = Planets();
    const auto somewhere = [&](int LevelMapDataSO::*count) {
        return std::ranges::any_of(planets, [&](auto planet) { return (*planet).*count > 0; });
    };
    EXPECT_TRUE(somewhere(&LevelMapDataSO::relicCount));
    EXPECT_TRUE(somewhere(&LevelMapDataSO::deviceCount));
    EXPECT_TRUE(somewhere(&LevelMapDataSO::truckAbilityBoxCount));

    // A profile that has climbed every level-up card.
    RelicUnlockManager& unlocks = *RelicUnlockManager::instance;
    unlocks.ResetAllData();
    for (int level = 1; level <= 70; ++level) unlocks.UnlockNextRelic(level);
    unlocks.SetAllRelicState();
    for (auto relic : LoadAll<RelicDataSO>("RelicDatas")) {
        if (relic->relicName == "allUnlocked") continue;
        EXPECT_TRUE(relic->CanBeOffered() && relic->probability > 0) << relic->relicName;
    }
    for (auto device : LoadAll<DeviceDataSO>("DeviceDatas"))
        EXPECT_FALSE(unlocks.deviceLocked(device->deviceName)) << device->deviceName;

    // Each ability is offered to its own truck, which can be found.
    BluePrintAndUnlockManager& finds = *BluePrintAndUnlockManager::instance;
    finds.ResetData();
    FindEverything(finds);
    const auto trucks = LoadAll<TruckDataSO>("TruckDataSO");
    for (auto ability : LoadAll<TruckAbilityDataSO>("TruckAbilityDataSO")) {
        if (ability->thisForTruck == TruckAbilityDataSO::ForTruck::All) continue;
        const auto truck = std::ranges::find(trucks, int(ability->thisForTruck), &TruckDataSO::truckIndex);
        ASSERT_NE(truck, trucks.end()) << ability->abilityName;
        EXPECT_EQ(finds.GetValueByString("truck" + Capitalized((*truck)->truckName) + "BluePrintGot"), 1)
            << ability->abilityName;
    }
}

}  // namespace
