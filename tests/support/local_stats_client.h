/*
 * Keeps stats and achievements in memory and delays only the answer to a request for them.
 * RequestCurrentStats queues a callback, and Dispatch hands the listener to all that are queued.
 * Setters take effect at once, online or not.
 */
#pragma once

#include <functional>
#include <map>
#include <set>

#include "game/core/platform/stats_client.h"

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
        // The queue is emptied before any answer runs. A listener that makes a new request from
        // its callback thus adds to a fresh queue, answered at the next dispatch, and does not
        // grow the vector under this loop.
        for (const auto& answer : std::exchange(answers, {})) answer(listener);
    }
    bool RequestCurrentStats() override {
        if (online) answers.push_back([this](Listener& to) { to.OnUserStatsReceived(GameId(), StatsResult::OK); });
        return online;
    }
    bool StoreStats() override {
        // Adds 1 when online and 0 when not, so only accepted stores count.
        stores += online;
        return online;
    }
    std::optional<int> GetStat(const std::string& name) const override {
        return stats.contains(name) ? std::optional(stats.at(name)) : std::nullopt;
    }
    void SetStat(const std::string& name, int value) override { stats[name] = value; }
    // An unknown id reads as locked, whereas an unknown stat has no value.
    std::optional<bool> GetAchievement(const std::string& id) const override { return unlocked.contains(id); }
    void SetAchievement(const std::string& id) override { unlocked.insert(id); }
    std::string GetAchievementDisplayAttribute(const std::string& id, const std::string&) const override { return id; }
};
