/*
 * Drives the achievements bridge against a local stats client whose connection, stored numbers and
 * answers the tests control. Game events go in through Bridge(), frames let the bridge talk to the
 * client, and the results are read from the client's records. The order of going online and
 * raising events is what sets the tests apart.
 */
#include "game/core/platform/steam_achievements.h"

#include "support/game_test.h"
#include "support/local_stats_client.h"

namespace {

class SteamAchievementsTest : public GameTest {
protected:
    void SetUp() override {
        // Set before Start so that the client is in place when the game comes up; StatsConnection
        // owns it, and the member only borrows the pointer.
        prepare = [this] { Service<StatsConnection>().client.reset(client = new LocalStatsClient); };
        Start("Bare");
    }

    static SteamAchievements& Bridge() { return *SteamAchievements::instance; }

    LocalStatsClient* client = nullptr;
};

TEST_F(SteamAchievementsTest, KillsUnlockAndAreStoredOnceTheServiceTakesThem) {
    // Lets the stats arrive first, so the kills below can unlock while offline.
    Frames(2);
    client->online = false;
    Bridge().KillMonsterEvent();
    Bridge().KillBrainBugBossEvent();
    Frames(2);
    EXPECT_EQ(client->unlocked, (std::set<std::string>{"ACH_FIRST_BLOOD", "ACH_KILL_BRAINBUG_BOSS"}));
    EXPECT_EQ(client->stats, (std::map<std::string, int>{{"KillBrainBugBoss", 1}, {"KillEnemyAmount", 1}}));

    client->online = true;
    Frames(3);
    // Both kills go out in a single store.
    EXPECT_EQ(client->stores, 1);
}

TEST_F(SteamAchievementsTest, NothingUnlocksBeforeTheStatsArriveAndThenTheyHold) {
    client->online = false;
    Bridge().KillMonsterEvent();
    Frames(3);
    EXPECT_TRUE(client->unlocked.empty());

    client->stats = {{"KillEnemyAmount", 40}, {"KillWormBoss", 1}, {"KillSpiderBoss", 0}};
    client->online = true;
    Frames(2);
    // The stored 40 stands, without the kill made before it arrived.
    EXPECT_EQ(Bridge()._killNumber, 40);
    EXPECT_EQ(client->unlocked, (std::set<std::string>{"ACH_FIRST_BLOOD", "ACH_KILL_WORM_BOSS"}));
}

TEST_F(SteamAchievementsTest, RejectedStatsAreReadAgainButAnotherGamesAreNot) {
    Frames(2);
    client->stats["KillEnemyAmount"] = 12;
    // The answer for game 99 leaves the count at 0; the same answer for the client's own game
    // makes it read 12.
    for (auto [game, kills] : {std::pair{uint64_t(99), 0}, {client->GameId(), 12}}) {
        client->answers.push_back([game = game](auto& to) { to.OnUserStatsStored(game, StatsResult::InvalidParam); });
        Frames();
        EXPECT_EQ(Bridge()._killNumber, kills);
    }
}

}  // namespace
