#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

enum class StatsResult { OK = 1, Fail = 2, NoConnection = 3, InvalidParam = 8 };

/// The player's stats and achievements on the Steam service, as far as the game needs them.
/// Requests that return true are answered later, through the listener, on the main thread.
class StatsClient {
public:
    class Listener {
    public:
        virtual void OnUserStatsReceived(uint64_t gameId, StatsResult result) = 0;
        virtual void OnUserStatsStored(uint64_t gameId, StatsResult result) = 0;
        virtual void OnAchievementStored(uint64_t gameId, const std::string& id, int progress, int maxProgress) = 0;

    protected:
        ~Listener() = default;
    };

    virtual ~StatsClient() = default;

    virtual bool IsRunning() const = 0;
    virtual uint64_t GameId() const = 0;
    /// Delivers the answers that have arrived since the last call.
    virtual void Dispatch(Listener& listener) = 0;

    virtual bool RequestCurrentStats() = 0;
    virtual bool StoreStats() = 0;
    virtual std::optional<int> GetStat(const std::string& name) const = 0;
    virtual void SetStat(const std::string& name, int value) = 0;

    /// Whether it is unlocked; nothing if the service does not know it.
    virtual std::optional<bool> GetAchievement(const std::string& id) const = 0;
    virtual void SetAchievement(const std::string& id) = 0;
    /// `attribute` is "name" or "desc".
    virtual std::string GetAchievementDisplayAttribute(const std::string& id, const std::string& attribute) const = 0;
};

/// The launch's client: `Service<StatsConnection>()`. A build that has one installs it before the first scene.
struct StatsConnection {
    std::unique_ptr<StatsClient> client;

    /// Null unless there is a client and it is running.
    StatsClient* Running() const { return client && client->IsRunning() ? client.get() : nullptr; }
};
