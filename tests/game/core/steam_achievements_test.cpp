#include "game/core/platform/steam_achievements.h"

#include <set>

#include "support/game_test.h"

namespace {

/// Stands in for the service: it answers each request at the next dispatch.
class LocalStatsClient : public StatsClient {
public:
    std::map<std::string, int> stats;
    std::set<std::string> unlocked;
    bool online = true;
    int stores = 0;
    std::vector<std::function<void(Listener&)>> answers;

    bool IsRunning() const override { return true; }
    uint64_t GameId() const override { return 7; }
    void Dispatch(Listener& listener) override {
        for (const auto& answer : std::exchange(answers, {})) answer(listener);
    }
    bool RequestCurrentStats() override {
        if (online) answers.push_back([this](Listener& to) { to.OnUserStatsReceived(GameId(), StatsResult::OK); });
        return online;
    }
    bool StoreStats() override {
        stores += online;
        return online;
    }
    std::optional<int> GetStat(const std::string& name) const override {
        return stats.contains(name) ? std::optional(stats.at(name)) : std::nullopt;
    }
    void SetStat(const std::string& name, int value) override { stats[name] = value; }
    std::optional<bool> GetAchievement(const std::string& id) const override { return unlocked.contains(id); }
    void SetAchievement(const std::string& id) override { unlocked.insert(id); }
    std::string GetAchievementDisplayAttribute(const std::string& id, const std::string&) const override { return id; }
};

class SteamAchievementsTest : public GameTest {
protected:
    void SetUp() override {
        prepare = [this] { Service<StatsConnection>().client.reset(client = new LocalStatsClient); };
        Start("Bare");
    }

    static SteamAchievements& Bridge() { return *SteamAchievements::instance; }

    LocalStatsClient* client = nullptr;
};

TEST_F(SteamAchievementsTest, KillsUnlockAndAreStoredOnceTheServiceTakesThem) {
    Frames(2);
    client->online = false;
    Bridge().KillMonsterEvent();
    Bridge().KillBrainBugBossEvent();
    Frames(2);
    EXPECT_EQ(client->unlocked, (std::set<std::string>{"ACH_FIRST_BLOOD", "ACH_KILL_BRAINBUG_BOSS"}));
    EXPECT_EQ(client->stats, (std::map<std::string, int>{{"KillBrainBugBoss", 1}, {"KillEnemyAmount", 1}}));

    client->online = true;
    Frames(3);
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
    EXPECT_EQ(Bridge()._killNumber, 40);
    EXPECT_EQ(client->unlocked, (std::set<std::string>{"ACH_FIRST_BLOOD", "ACH_KILL_WORM_BOSS"}));
}

TEST_F(SteamAchievementsTest, RejectedStatsAreReadAgainButAnotherGamesAreNot) {
    Frames(2);
    client->stats["KillEnemyAmount"] = 12;
    for (auto [game, kills] : {std::pair{uint64_t(99), 0}, {client->GameId(), 12}}) {
        client->answers.push_back([game = game](auto& to) { to.OnUserStatsStored(game, StatsResult::InvalidParam); });
        Frames();
        EXPECT_EQ(Bridge()._killNumber, kills);
    }
}

}  // namespace
