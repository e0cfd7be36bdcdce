#pragma once

#include "engine/scene/component.h"
#include "game/core/save/data_persistence.h"

/// The player's money: the run's gold and diamonds, and the bank. Kept across scenes.
/// Spending does not check the balance; every change refreshes the displays.
class MoneyManager : public Component, public IDataPersistence {
public:
    static inline Ref<MoneyManager> instance;

    int goldCount = 0;
    int diamondCount = 0;           ///< Banked.
    int diamondTemporaryCount = 0;  ///< Found in this run, not banked yet.
    int diamondSpent = 0;           ///< Since launch.
    int redDiamondCount = 0;
    int greenDiamondCount = 0;
    int blueDiamondCount = 0;
    int thisRoundDiamondGot = 0;
    int thisRoundDiamondLost = 0;
    int historyDiamondGotBest = 0;

    void OnCreate() override;
    void LoadData(const GameData& data) override;
    void SaveData(GameData& data) override;
    void ForgetSlot() override;

    void AddGold(int count);
    void SpentGold(int count);
    /// Doubles the gold and the banked diamonds.
    void DoubleCurrentMoney();
    void AddTenHundredGold() { AddGold(1000); }

    /// Adds to the run's diamonds.
    void AddDiamond(int count);
    void AddTenHundredDiamond() { AddDiamond(1000); }
    /// Adds to the bank.
    void AddDiamondInSpace(int count);
    void SpentDiamond(int count);
    void AddRedDiamond(int count);
    void AddGreenDiamond(int count);
    void AddBlueDiamond(int count);
    void SpentSpecialDiamond(int redDiamond, int greenDiamond, int blueDiamond);
    /// Refunds what the ledger says was spent on hub upgrades. The caller then resets the levels and the ledger.
    void GetSpentDiamondsBack();

    // The course of a run.
    void EnterPlanetSceneResetData();
    void ReloadPlanetSceneResetData();
    /// The truck's destruction costs a quarter of the run's diamonds.
    void LostPartTemporaryDiamond();
    /// The run is over: its gold is gone, and its diamonds are owed to the bank.
    void BackToSpaceAndSaveDiamond();
    /// Counts the run's diamonds into the bank, digit by digit, then saves the slot.
    void TurnTemporaryDiamondToDiamond();
    /// Banks at once whatever is owed. Does nothing during a run.
    void FinishBanking();

    void CheckIfNewHistoryBest() const;
    void ResetData();
    /// Refreshes the displays.
    void UpdateCount();

    /// Scatters nuggets to be picked up: gold or diamond at even odds, or all gold.
    void SpawnGoldAndDiamonds(Vec3 pos, int count);
    void SpawnGold(Vec3 pos, int count);

private:
    void GoldChanged();
    void Bank(int count);
    Routine Banking();

    bool owedToBank = false;
    RoutineId banking{};
};
