/*
 * Moves run records between the listeners in the scene, `roundData` and one numbered file per run.
 * Saving gathers from the listeners and then writes; loading reads the file and then hands the
 * record out. The number comes from PlayerRoundManager, so a finished run must be counted there
 * before it is saved.
 */
#include "game/core/records/game_round_data_manager.h"

#include "engine/base/files.h"
#include "engine/scene/scene.h"
#include "game/core/records/player_round_manager.h"
#include "game/core/records/round_data_manager.h"

COMPONENT(GameRoundDataManager, Component, ORDER(-700), FIELDS(roundData, fileName, roundIndex, savedRoundDatas),
          OPERATIONS(NewRoundDataSave, NewRoundDataLoad, ShowAllSavedRoundData));

void GameRoundDataManager::OnCreate() { KeepFirst(instance, this); }

void GameRoundDataManager::NewRoundDataSave() {
    roundIndex = PlayerRoundManager::instance->playerRound;
    // Set before the listeners are asked, so that the number inside the record matches the one in
    // the file's name.
    RoundDataManager::instance->roundIndex = roundIndex;
    handler = HandlerOf(roundIndex);
    GetAllPersistenceList();
    SaveData();
}

void GameRoundDataManager::NewRoundDataLoad() {
    roundIndex = PlayerRoundManager::instance->playerRound;
    handler = HandlerOf(roundIndex);
    roundData = handler.LoadData();
    GetAllPersistenceList();
    LoadData();
}

void GameRoundDataManager::ShowAllSavedRoundData() {
    roundIndex = PlayerRoundManager::instance->playerRound;
    savedRoundDatas.clear();
    // Unreadable runs keep their place, so run n is always at index n - 1.
    for (int run = 1; run <= roundIndex; ++run) savedRoundDatas.push_back(HandlerOf(run).LoadData());
}

// Searched anew for each save or load, since listeners may come and go with their scenes.
void GameRoundDataManager::GetAllPersistenceList() { allPersistenceList = FindAllInScene<IRoundDataPersistence>(); }

void GameRoundDataManager::SaveData() {
    for (auto listener : allPersistenceList) listener->SaveData(roundData);
    handler.SaveData(roundData);
}

void GameRoundDataManager::LoadData() {
    for (auto listener : allPersistenceList) listener->LoadData(roundData);
}

RoundDataHandler GameRoundDataManager::HandlerOf(int run) const {
    // With the default name, run 3 is kept in roundData_3.json.
    return {Service<Files>().Path(fmt::format("{}_{}.json", fileName, run))};
}
