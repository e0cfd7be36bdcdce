/*
 * Keeps the chosen slot's GameData in memory and passes it between the slot's file and the save
 * listeners. Loading reads the file and hands the data to each listener; saving lets each listener
 * write its part and then stores the whole. Listeners are found in the scene by GetData, or come
 * and go through Join and Leave.
 */
#include "game/core/save/data_persistence_manager.h"

#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/scene/scene.h"
#include "game/progression/money/money_manager.h"

COMPONENT(DataPersistenceManager, Component, FIELDS(fileName), ORDER(-1000),
          OPERATIONS(GetData, LoadData, SaveData, SaveProgress, ChooseSlot, ResetData));

std::string DataPersistenceManager::SlotFileName(int index) {
    // Slot 0 has no number in its name, while slot 2 is gameData2.json.
    return index == 0 ? "gameData.json" : fmt::format("gameData{}.json", index);
}

void DataPersistenceManager::Join(Ref<IDataPersistence> listener) {
    // A listener that is already listed is not loaded again, which would overwrite its current
    // state.
    if (!instance || std::ranges::count(instance->iDataPersistenceList, listener)) return;
    EraseDead(instance->iDataPersistenceList);
    instance->iDataPersistenceList.push_back(listener);
    listener->LoadData(instance->gameData);
}

void DataPersistenceManager::Leave(Ref<IDataPersistence> listener) {
    // Only updates the data in memory; the file gets it with the next save. A listener that was
    // not listed writes nothing.
    if (instance && listener && std::erase(instance->iDataPersistenceList, listener))
        listener->SaveData(instance->gameData);
}

void DataPersistenceManager::SaveSlot() {
    if (instance) instance->SaveData();
}

void DataPersistenceManager::OnCreate() {
    if (KeepFirst(instance, this)) GetData();
}

void DataPersistenceManager::GetData() {
    const int index = Service<Settings>().GetInt("fileIndex");
    // An index out of range leaves the file name as it was.
    if (index >= 0 && index < slotCount) fileName = SlotFileName(index);
    handler.filePath = Service<Files>().Path(fileName);
    // Lets LoadData read the file that was just chosen instead of keeping the data in memory.
    fileIsBehind = false;
    GetAllIDataPersistenceList();
    // All listeners forget before the first one loads, so none can pick up another's leftovers.
    for (auto listener : Listeners()) listener->ForgetSlot();
    LoadData();
}

void DataPersistenceManager::LoadData() {
    // After a failed save the memory is newer than the file, and reading would lose that progress.
    if (!fileIsBehind) gameData = handler.LoadData();
    for (auto listener : Listeners()) listener->LoadData(gameData);
}

void DataPersistenceManager::SaveData() {
    // A manager that is not the kept instance must not write its own data over the slot.
    if (instance != this) return;
    for (auto listener : Listeners()) listener->SaveData(gameData);
    fileIsBehind = !handler.SaveData(gameData);
}

void DataPersistenceManager::SaveProgress() {
    // Comes first so that the listeners save the money as it stands after banking.
    if (MoneyManager::instance) MoneyManager::instance->FinishBanking();
    SaveData();
}

void DataPersistenceManager::ChooseSlot(int index) {
    // Still goes to the old slot, because the file path changes only in GetData.
    SaveProgress();
    Service<Settings>().SetInt("fileIndex", index);
    GetData();
}

void DataPersistenceManager::ResetData() {
    gameData = handler.NewData();
    GetData();
}

void DataPersistenceManager::GetAllIDataPersistenceList() {
    iDataPersistenceList = FindAllInScene<IDataPersistence>();
    // Components about to be destroyed can still be found in the scene, but should neither load
    // nor save.
    std::erase_if(iDataPersistenceList, [](auto listener) { return listener.template As<Component>()->Dying(); });
}

std::vector<Ref<IDataPersistence>> DataPersistenceManager::Listeners() {
    EraseDead(iDataPersistenceList);
    // Returned as a copy, so a listener may join or leave while a caller loops over it.
    return iDataPersistenceList;
}
