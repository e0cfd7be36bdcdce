/*
 * Holds the slot's totals in memory between LoadData and SaveData. RoundDataManager adds gold,
 * kills and upgrades to them directly while a run goes on.
 */
#include "game/core/records/player_round_manager.h"

#include "engine/scene/scene.h"
#include "game/ui_round/summary/player_data_file_experience_panel.h"

COMPONENT(PlayerRoundManager, Component, ORDER(-700),
          FIELDS(playerRound, monsterKillCountTotal, goldCountTotal, upgradeTimeTotal, playerExperienceTotal),
          OPERATIONS(PlayerRoundEnd, ResetData));

void PlayerRoundManager::OnCreate() { KeepFirst(instance, this); }

// ResetData comes through here with a default GameData, so a total left out would survive a reset.
// Keep the pairs in step with SaveData, as some names differ: `playerRound` is stored as
// `playerRoundTime`.
void PlayerRoundManager::LoadData(const GameData& data) {
    playerRound = data.playerRoundTime;
    monsterKillCountTotal = data.monstersKilledCount;
    goldCountTotal = data.goldCountGotTotal;
    upgradeTimeTotal = data.upgradeTimeTotal;
    playerExperienceTotal = data.playerExperienceTotal;
}

void PlayerRoundManager::SaveData(GameData& data) {
    data.playerRoundTime = playerRound;
    data.monstersKilledCount = monsterKillCountTotal;
    data.goldCountGotTotal = goldCountTotal;
    data.upgradeTimeTotal = upgradeTimeTotal;
    data.playerExperienceTotal = playerExperienceTotal;
}

// Needs the panel to exist.
void PlayerRoundManager::UpdatePlayerExperienceValue() {
    playerExperienceTotal = PlayerDataFileExperiencePanel::instance->playerTargetExperience;
}
