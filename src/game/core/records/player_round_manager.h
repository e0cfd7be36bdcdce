#pragma once

#include "engine/scene/component.h"
#include "game/core/save/data_persistence.h"

/// The slot's totals over all runs. Kept across scenes.
class PlayerRoundManager : public Component, public IDataPersistence {
public:
    static inline Ref<PlayerRoundManager> instance;

    int playerRound = 0;  ///< Runs finished.
    int monsterKillCountTotal = 0;
    int goldCountTotal = 0;
    int upgradeTimeTotal = 0;
    float playerExperienceTotal = 0;

    void OnCreate() override;
    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;

    void PlayerRoundEnd() { ++playerRound; }
    /// Takes the experience that the player's file is counting up to.
    void UpdatePlayerExperienceValue();
    void ResetData() { LoadData({}); }
};
