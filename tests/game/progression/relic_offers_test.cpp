/*
 * Checks which relics the player may be offered and how levels unlock them, against the real
 * managers and relic assets. The tests edit flags on shared relic data, ask the resources manager
 * for an offer and compare the names it chose. Unlock state goes from the unlock manager into the
 * save, so some tests restart the game or switch slots and read it back. The helpers go through
 * singletons, so they work only after Start has run.
 */
#include "game/core/data/device_data_so.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/relics/relic_resources_manager.h"
#include "game/progression/unlocks/relic_unlock_manager.h"
#include "support/game_test.h"

namespace {

using Names = std::vector<std::string>;

class RelicOffersTest : public GameTest {
protected:
    void SetUp() override { Start("Bare"); }

    static RelicUnlockManager& Unlocks() { return *RelicUnlockManager::instance; }
    static RelicDataSO& Relic(const std::string& key) {
        return *RelicResourcesManager::GetRelicDataSOListByNames({key}).at(0);
    }
    // Writes the flag on every relic in both directions, so a later call replaces the earlier
    // selection instead of adding to it.
    static void BanAllBut(const Names& keys) {
        for (auto relic : LoadAll<RelicDataSO>("RelicDatas")) relic->ban = !std::ranges::count(keys, relic->relicName);
    }
    // Returns names in the manager's own list order, which makes exact comparisons with a Names
    // value depend on order.
    static Names Offer(int count) {
        RelicResourcesManager::instance->GetChooseRelics(count);
        Names keys;
        for (auto relic : RelicResourcesManager::instance->chooseRelicDataSOsList) keys.push_back(relic->relicName);
        return keys;
    }
};

TEST_F(RelicOffersTest, CardsFollowTheOddsOfRarityAndWeight) {
    BanAllBut({"gloves", "telescope", "anchor", "goldenHoe"});
    Relic("telescope").probability = 3;
    std::map<std::string, float> share;
    for (int i = 0; i < 4000; ++i) share[Offer(1).at(0)] += 1.f / 4000;
    // The expected shares fit a rarity split of 0.7, 0.25 and 0.05. Gloves and telescope divide
    // the 0.7 by weights 1 and 3, giving 0.175 and 0.525.
    EXPECT_NEAR(share["gloves"], 0.175f, 0.03f);
    EXPECT_NEAR(share["telescope"], 0.525f, 0.03f);
    EXPECT_NEAR(share["anchor"], 0.25f, 0.03f);
    EXPECT_NEAR(share["goldenHoe"], 0.05f, 0.015f);
}

TEST_F(RelicOffersTest, LockedAndUsedUpRelicsAreNotOfferedAndNoneIsOfferedTwice) {
    BanAllBut({"gloves", "hammer", "anchor", "goldenHoe"});
    for (int i = 0; i < Relic("anchor").maxCount; ++i) RelicManager::instance->AddRelic("anchor");
    // Five are requested but two remain: hammer is unbanned yet still locked, and anchor has
    // reached maxCount. The offer comes back short, without repeats as filler.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Offer(5), (Names{"gloves", "goldenHoe"}));
    BanAllBut({});
    EXPECT_EQ(Offer(3), Names{});
}

TEST_F(RelicOffersTest, EveryLevelOfTheLadderShowsItsOwnRelicAndAllAreUnlockedAfterARestart) {
    EXPECT_TRUE(Unlocks().deviceLocked("miningRocket"));
    EXPECT_FALSE(Unlocks().deviceLocked("explorationWave"));
    EXPECT_TRUE(Relic("rangeEnhancement").locked);

    std::map<int, std::string> shown;
    std::string devices;
    for (int level = 1; level <= 69; ++level) {
        Unlocks().ClearRoundLoot();
        Unlocks().UnlockNextRelic(level);
        // Levels 1, 4, 7 up to 25 give a device, nine in all. Level 28 also fits the modulo but
        // lies past the limit, so it shows a relic.
        if (level % 3 == 1 && level <= 25) {
            ASSERT_EQ(Unlocks().roundLootDeviceDataSOList.size(), 1u) << level;
            devices += Unlocks().roundLootDeviceDataSOList[0]->deviceName + " ";
            continue;
        }
        ASSERT_EQ(Unlocks().roundLootRelicDataSOList.size(), 1u) << level;
        shown[level] = Unlocks().roundLootRelicDataSOList[0]->relicName;
    }
    const std::map<int, std::string> milestones{{2, "compensation"},  {24, "rangeEnhancement"},
                                                {28, "allUnlocked"},  {39, "engineerCertificate"},
                                                {68, "goldenDagger"}, {69, "allUnlocked"}};
    for (const auto& [level, key] : milestones) EXPECT_EQ(shown[level], key);
    EXPECT_EQ(devices,
              "miningBombSpawner horizontalMiningLaser instantReturn lineToTruckMining mineralTeleport "
              "miningElectronicTower miningRocket verticalAutoAbsorb verticalAutoDig ");
    EXPECT_EQ(Unlocks().relicRemindList.front(), "miningBombSpawner");
    // This list survives ClearRoundLoot. Its 45 relics and the nine devices add up to the 54 in
    // the progress text below.
    EXPECT_EQ(RelicResourcesManager::GetRelicDataSOListByNames(Unlocks().thisRoundRelicList).size(), 45u);

    Start("Bare");
    EXPECT_EQ(Unlocks().GetRelicUnlockProgress(), "54/54");
    EXPECT_FALSE(Unlocks().deviceLocked("miningRocket"));
    // The save key is a string of its own and cannot be built from relicName, so it must match
    // exactly.
    EXPECT_TRUE(DataPersistenceManager::instance->gameData.unlockedRelicList.Get("rangEnhancementUnlock"));
    for (auto relic : LoadAll<RelicDataSO>("RelicDatas")) EXPECT_FALSE(relic->locked) << relic->relicName;
}

TEST_F(RelicOffersTest, AnotherSlotHasItsOwnUnlocksAndNoneOfTheLoot) {
    Unlocks().UnlockNextRelic(2);
    DataPersistenceManager::instance->ChooseSlot(1);
    EXPECT_FALSE(Unlocks().HasAtLeastOneLoot());
    EXPECT_TRUE(Unlocks().thisRoundRelicList.empty());
    // The locked flag on the shared asset has to follow the active slot, in both directions.
    EXPECT_TRUE(Relic("compensation").locked);
    DataPersistenceManager::instance->ChooseSlot(0);
    EXPECT_FALSE(Relic("compensation").locked);
}

}  // namespace
