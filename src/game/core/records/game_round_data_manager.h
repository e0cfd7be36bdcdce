#pragma once

#include "engine/scene/component.h"
#include "game/core/records/round_data.h"

/// Writes one file for each finished run, and reads them back for the run history. They belong to no save slot.
/// Kept across scenes.
class GameRoundDataManager : public Component {
public:
    static inline Ref<GameRoundDataManager> instance;

    RoundData roundData;
    std::string fileName = "roundData";
    int roundIndex = 0;
    std::vector<RoundData> savedRoundDatas;

    void OnCreate() override;

    /// Writes the record of the run that has just been counted as finished.
    void NewRoundDataSave();
    /// Reads the latest run's record into `roundData`, and hands it to the listeners.
    void NewRoundDataLoad();
    /// Fills `savedRoundDatas`, oldest first. A run without a readable file is all zeros.
    void ShowAllSavedRoundData();

private:
    void GetAllPersistenceList();
    void SaveData();
    void LoadData();
    RoundDataHandler HandlerOf(int run) const;

    RoundDataHandler handler;
    std::vector<Ref<IRoundDataPersistence>> allPersistenceList;
};
