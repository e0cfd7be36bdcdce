/*
 * Declares the link between kills in the game and achievements on the service. Kill events come in
 * through the public methods, and answers through the privately inherited listener, which only
 * this class can hand to the client. Three flags carry the exchange from request to valid stats to
 * store.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/core/platform/stats_client.h"

/// Reports kills to the Steam service and unlocks the achievements that follow from them. Without a running client it
/// only counts. Kept across scenes.
class SteamAchievements : public Component, private StatsClient::Listener {
public:
    /// Each name is the achievement's identifier on the service.
    enum class Achievement {
        // The order matters: the bosses must stay consecutive and match the boss table in the
        // source file, with ACH_KILL_DRANGON_BOSS last, because the list of achievements is built
        // by counting up to it.
        ACH_FIRST_BLOOD,
        ACH_KILL_SPIDER_BOSS,
        ACH_KILL_WORM_BOSS,
        ACH_KILL_BRAINBUG_BOSS,
        ACH_KILL_OCTOPUS_BOSS,
        ACH_KILL_DRANGON_BOSS,
    };

    static inline Ref<SteamAchievements> instance;

    // Counted even without a client, but replaced by the service's number when stats are loaded.
    int _killNumber = 0;
    bool _killSpiderBoss = false;
    bool _killWormBoss = false;
    bool _killBrainBugBoss = false;
    bool _killOctopusBoss = false;
    bool _killDrangonBoss = false;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    int KillNumber() const { return _killNumber; }

    void KillMonsterEvent() { SetKillNumber(KillNumber() + 1); }
    void KillSpiderBossEvent() { BossKilled(Achievement::ACH_KILL_SPIDER_BOSS); }
    void KillWormBossEvent() { BossKilled(Achievement::ACH_KILL_WORM_BOSS); }
    void KillBrainBugBossEvent() { BossKilled(Achievement::ACH_KILL_BRAINBUG_BOSS); }
    void KillOctopusBossEvent() { BossKilled(Achievement::ACH_KILL_OCTOPUS_BOSS); }
    void KillDrangonBossEvent() { BossKilled(Achievement::ACH_KILL_DRANGON_BOSS); }

private:
    struct Achievement_t {
        // Identifies the entry; its name in the enum is sent to the service, so renaming an
        // enumerator changes the identifier.
        Achievement m_eAchievementID;
        // Name and description stay empty until the service has supplied them.
        std::string m_strName;
        std::string m_strDescription;
        bool m_bAchieved = false;

        std::string Identifier() const { return std::string(EnumName(m_eAchievementID)); }
    };

    void OnUserStatsReceived(uint64_t gameId, StatsResult result) override;
    void OnUserStatsStored(uint64_t gameId, StatsResult result) override;
    void OnAchievementStored(uint64_t gameId, const std::string& id, int progress, int maxProgress) override;

    void SetKillNumber(int count);
    void BossKilled(Achievement boss);
    void LoadStats(StatsClient& client);
    bool Earned(Achievement achievement) const;
    void UpdateCurAchievements(StatsClient& client);
    void UnlockAchievement(StatsClient& client, Achievement_t& achievement);

    // Taken from the client on enable and compared with the id in every answer.
    uint64_t m_GameID = 0;
    bool m_bRequestedStats = false;
    // Set by a successful answer, and cleared on enable when a client is running.
    bool m_bStatsValid = false;
    // Raised by an unlock and lowered once a store request is accepted.
    bool m_bStoreStats = false;
    std::vector<Achievement_t> m_Achievements;
};
