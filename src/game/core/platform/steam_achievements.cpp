/*
 * Mirrors kills into the stats service and unlocks achievements from them. Kill events change the
 * local fields and pass the new value on if a client is running. Each frame delivers pending
 * answers, requests the stats until the request is accepted, then unlocks what has been earned and
 * stores it. Nothing is unlocked until the stats have arrived, since their arrival sets the local
 * state.
 */
#include "game/core/platform/steam_achievements.h"

#include "engine/scene/scene.h"

COMPONENT(SteamAchievements, Component, ORDER(-700),
          FIELDS(_killNumber, _killSpiderBoss, _killWormBoss, _killBrainBugBoss, _killOctopusBoss, _killDrangonBoss));

namespace {

using Achievement = SteamAchievements::Achievement;

constexpr const char* killStat = "KillEnemyAmount";

// Ties a stat on the service to the local flag that records the same kill, so loading, reporting
// and unlocking share one table.
struct Boss {
    const char* stat;
    bool SteamAchievements::*killed;
};

/// In the order of their achievements.
constexpr Boss bosses[] = {
    {"KillSpiderBoss", &SteamAchievements::_killSpiderBoss},
    {"KillWormBoss", &SteamAchievements::_killWormBoss},
    {"KillBrainBugBoss", &SteamAchievements::_killBrainBugBoss},
    {"KillOctopusBoss", &SteamAchievements::_killOctopusBoss},
    {"KillDrangonBoss", &SteamAchievements::_killDrangonBoss},
};

const Boss& BossOf(Achievement achievement) {
    // The first boss achievement has index 0: the worm boss is 2 in the enum, so 2 - 1 = 1 picks
    // the second row. ACH_FIRST_BLOOD has no row and must not be passed.
    return bosses[int(achievement) - int(Achievement::ACH_KILL_SPIDER_BOSS)];
}

StatsClient* RunningClient() { return Service<StatsConnection>().Running(); }

}  // namespace

void SteamAchievements::OnCreate() {
    if (!KeepFirst(instance, this)) return;
    for (int id = 0; id <= int(Achievement::ACH_KILL_DRANGON_BOSS); ++id) m_Achievements.push_back({Achievement(id)});
}

void SteamAchievements::OnEnable() {
    const StatsClient* client = RunningClient();
    if (!client) return;
    m_GameID = client->GameId();
    // Forces a fresh request, and holds back unlocking until it is answered.
    m_bRequestedStats = m_bStatsValid = false;
}

void SteamAchievements::OnFrame() {
    StatsClient* client = RunningClient();
    if (!client) return;
    // Answers come first, so stats that arrive now can already unlock something in this frame.
    client->Dispatch(*this);
    // A refused request leaves the flag down and is tried again next frame.
    if (!m_bRequestedStats) m_bRequestedStats = client->RequestCurrentStats();
    if (!m_bStatsValid) return;
    UpdateCurAchievements(*client);
    if (m_bStoreStats) {
        client->SetStat(killStat, _killNumber);
        // The flag stays up until the service accepts the request, so a refused store is repeated
        // next frame.
        m_bStoreStats = !client->StoreStats();
    }
}

void SteamAchievements::SetKillNumber(int count) {
    _killNumber = count;
    if (StatsClient* client = RunningClient()) client->SetStat(killStat, count);
}

void SteamAchievements::BossKilled(Achievement boss) {
    this->*BossOf(boss).killed = true;
    if (StatsClient* client = RunningClient()) client->SetStat(BossOf(boss).stat, 1);
}

void SteamAchievements::LoadStats(StatsClient& client) {
    // The service's values replace the local ones. A stat it does not know counts as 0 kills or as
    // a boss not killed.
    SetKillNumber(client.GetStat(killStat).value_or(0));
    for (const Boss& boss : bosses) this->*boss.killed = client.GetStat(boss.stat) == 1;
}

bool SteamAchievements::Earned(Achievement achievement) const {
    // First blood is settled before the table is consulted, as it depends on the kill count and
    // has no boss.
    return achievement == Achievement::ACH_FIRST_BLOOD ? _killNumber > 0 : this->*BossOf(achievement).killed;
}

void SteamAchievements::UpdateCurAchievements(StatsClient& client) {
    for (Achievement_t& achievement : m_Achievements)
        if (!achievement.m_bAchieved && Earned(achievement.m_eAchievementID)) UnlockAchievement(client, achievement);
}

void SteamAchievements::UnlockAchievement(StatsClient& client, Achievement_t& achievement) {
    // Marked at once, without waiting for an answer, so the next frame does not unlock it again.
    achievement.m_bAchieved = true;
    client.SetAchievement(achievement.Identifier());
    m_bStoreStats = true;
}

void SteamAchievements::OnUserStatsReceived(uint64_t gameId, StatsResult result) {
    StatsClient* client = RunningClient();
    // Answers that carry another game's id are ignored here and in the other two callbacks.
    if (!client || gameId != m_GameID) return;
    if (result != StatsResult::OK) return Log("RequestStats - failed, {}", EnumName(result));

    Log("Received stats and achievements from Steam\n");
    m_bStatsValid = true;
    for (Achievement_t& achievement : m_Achievements) {
        const std::string id = achievement.Identifier();
        const std::optional<bool> achieved = client->GetAchievement(id);
        // An achievement the service does not know is treated as locked.
        achievement.m_bAchieved = achieved.value_or(false);
        if (achieved) {
            achievement.m_strName = client->GetAchievementDisplayAttribute(id, "name");
            achievement.m_strDescription = client->GetAchievementDisplayAttribute(id, "desc");
        } else {
            LogWarning("Could not read the achievement {}. Is it registered with the service?", id);
        }
    }
    LoadStats(*client);
}

void SteamAchievements::OnUserStatsStored(uint64_t gameId, StatsResult result) {
    if (gameId != m_GameID) return;
    if (result == StatsResult::OK) {
        Log("StoreStats - success");
    } else if (result == StatsResult::InvalidParam) {
        Log("StoreStats - some failed to validate");
        OnUserStatsReceived(gameId, StatsResult::OK);  // The service has put them back to its own values.
    } else {
        Log("StoreStats - failed, {}", EnumName(result));
    }
}

void SteamAchievements::OnAchievementStored(uint64_t gameId, const std::string& id, int progress, int maxProgress) {
    if (gameId != m_GameID) return;
    // A maximum of 0 means a full unlock; otherwise the numbers report partial progress.
    if (maxProgress == 0)
        Log("Achievement '{}' unlocked!", id);
    else
        Log("Achievement '{}' progress callback, ({},{})", id, progress, maxProgress);
}
