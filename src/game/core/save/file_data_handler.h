#pragma once

#include "game/core/save/game_data.h"

/// Reads and writes one save slot's file.
class FileDataHandler {
public:
    std::string filePath;

    /// The record in the file. A missing file, or a damaged one (which is reported and set aside), gives `NewData()`.
    GameData LoadData() const;
    /// A new player's record, written to the file at once.
    GameData NewData() const;
    /// A failure is reported, leaves the file whole and returns false.
    bool SaveData(const GameData& data) const;
    /// Whether a damaged file of this slot has been set aside.
    bool WasSetAside() const;
};
