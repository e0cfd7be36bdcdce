#pragma once

#include <string>

/// The record of one finished run. The members' names and order are the file format.
struct RoundData {
    int roundIndex = 0;  ///< 1 for the first run.
    int diamondGot = 0;  ///< Before any loss.
    int diamondLost = 0;
    int waveReached = 0;
    int monsterKilled = 0;
    float roundLastTime = 0;  ///< Whole seconds of game time.
};

/// A component that has something to put into a run's record.
class IRoundDataPersistence {
public:
    virtual void LoadData(const RoundData&) {}
    virtual void SaveData(RoundData& roundData) = 0;

protected:
    ~IRoundDataPersistence() = default;
};

/// Reads and writes one run's file.
struct RoundDataHandler {
    std::string filePath;

    /// A missing file gives `NewData()`; so does a damaged one, which is set aside.
    RoundData LoadData() const;
    static RoundData NewData() { return {}; }
    void SaveData(const RoundData& data) const;
};
