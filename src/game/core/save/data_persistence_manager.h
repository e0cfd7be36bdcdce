#pragma once

#include "engine/scene/component.h"
#include "game/core/save/data_persistence.h"
#include "game/core/save/file_data_handler.h"

/// Owns the loaded save slot and passes its record to and from the save listeners. Kept across scenes; created first.
class DataPersistenceManager : public Component {
public:
    static inline Ref<DataPersistenceManager> instance;
    static constexpr int slotCount = 3;

    FileDataHandler handler;
    GameData gameData;
    std::string fileName = "gameData.json";

    /// "gameData.json", "gameData1.json" or "gameData2.json".
    static std::string SlotFileName(int index);

    /// Adds a listener that was made after the slot was opened, and hands it the loaded record.
    static void Join(Ref<IDataPersistence> listener);
    /// Takes a listener's state into the loaded record before its scene ends.
    static void Leave(Ref<IDataPersistence> listener);

    /// Saves the slot, if one is open.
    static void SaveSlot();

    void OnCreate() override;
    void OnQuit() override { SaveProgress(); }

    /// Opens the slot that the setting "fileIndex" names, and loads it into every listener.
    void GetData();
    /// Reads the file again and loads it into the listeners.
    void LoadData();
    /// Gathers the listeners' state and writes the file.
    void SaveData();
    /// Finishes any banking at once, then saves. Due before anything that reads the slot again: sailing, restarting.
    void SaveProgress();
    /// Saves this slot's progress, then opens another.
    void ChooseSlot(int index);
    /// Wipes this slot and loads the fresh record.
    void ResetData();

private:
    void GetAllIDataPersistenceList();
    /// A copy, since a listener may create another.
    std::vector<Ref<IDataPersistence>> Listeners();

    std::vector<Ref<IDataPersistence>> iDataPersistenceList;
    bool fileIsBehind = false;  ///< The last write failed, so the loaded record is newer than the file.
};
