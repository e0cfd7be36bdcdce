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
    RoundDataManager::instance->roundIndex = roundIndex;
    for (auto listener : FindAllInScene<IRoundDataPersistence>()) listener->SaveData(roundData);
    HandlerOf(roundIndex).SaveData(roundData);
}

void GameRoundDataManager::NewRoundDataLoad() {
    roundIndex = PlayerRoundManager::instance->playerRound;
    roundData = HandlerOf(roundIndex).LoadData();
    for (auto listener : FindAllInScene<IRoundDataPersistence>()) listener->LoadData(roundData);
}

void GameRoundDataManager::ShowAllSavedRoundData() {
    roundIndex = PlayerRoundManager::instance->playerRound;
    savedRoundDatas.clear();
    for (int run = 1; run <= roundIndex; ++run) savedRoundDatas.push_back(HandlerOf(run).LoadData());
}

RoundDataHandler GameRoundDataManager::HandlerOf(int run) const {
    return {Service<Files>().Path(fmt::format("{}_{}.json", fileName, run))};
}
