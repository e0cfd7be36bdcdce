#pragma once

#include "game/core/save/game_data.h"

class Component;

/// A component with lasting state: a save listener.
/// Those of the first scene are found by the save manager and loaded before their own `OnCreate`. One that is made anew
/// in later scenes calls `DataPersistenceManager::Join` when created and `Leave` when destroyed.
class IDataPersistence {
public:
    /// Runs at launch, at the start of every run, and when the slot changes.
    virtual void LoadData(const GameData& data) = 0;
    virtual void SaveData(GameData& data) = 0;
    /// Runs before another slot is loaded: drops what is not saved and must not follow the player there.
    virtual void ForgetSlot() {}

protected:
    ~IDataPersistence() = default;
};

/// Each int field whose name contains `pattern` takes the entry under its name, or 0 when there is none.
/// A dictionary of bools serves bool fields too.
void LoadFields(Component& listener, std::string_view pattern, const IntDictionary& entries);
void LoadFields(Component& listener, std::string_view pattern, const BoolDictionary& entries);

/// Stores each such field under its name (an int is true when it is 1). Other entries are left alone.
void SaveFields(Component& listener, std::string_view pattern, IntDictionary& entries);
void SaveFields(Component& listener, std::string_view pattern, BoolDictionary& entries);
