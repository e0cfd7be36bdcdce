/*
 * Tracks gold per wave in one of two modes, both driven by WaveBegin. In Normal mode it opens a
 * new record for each wave, and CurrentWaveAddMoney adds to the latest one; in Adding mode it pays
 * out an amount from the parsed script instead. The wave number comes from MonsterManager, which
 * must exist by then.
 */
#include "game/monsters/waves/wave_data_manager.h"

#include "engine/scene/scene.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/money/money_manager.h"

COMPONENT(WaveDataObject, Component, FIELDS(waveIndex, thisWaveMoneyCount));
COMPONENT(WaveDataManager, Component,
          FIELDS(thisWaveDataStateEnum, waveDataObjectPrefab, waveDataList, currentWaveData, targetAddMoneyList,
                 targetAddMoneyCountList, exportWaveData));

void WaveDataManager::OnCreate() {
    instance = this;
    for (std::string_view piece : Split(targetAddMoneyList, ',')) {
        // Empty pieces take no slot: "10,,30" pays 30 in the second wave. This also lets the list
        // end with a comma, as the line logged by OnQuit does.
        if (piece.empty()) continue;
        const auto gold = ParseNumber<int>(Trimmed(piece));
        if (!gold) Fail("\"{}\" is no amount of gold", piece);
        targetAddMoneyCountList.push_back(*gold);
    }
}

void WaveDataManager::OnStart() {
    if (thisWaveDataStateEnum == waveDataStateEnum::Normal) WaveBegin();
}

void WaveDataManager::OnQuit() {
    if (!exportWaveData) return;
    std::string amounts;
    for (auto record : waveDataList) amounts += fmt::format("{},", record->thisWaveMoneyCount);
    Log("{}", amounts);
    Log("time: {}", Time::Now(Clock::Real) / 60);
}

void WaveDataManager::WaveBegin() {
    if (thisWaveDataStateEnum == waveDataStateEnum::Adding) return AddMoney();
    currentWaveData = Spawn<WaveDataObject>(waveDataObjectPrefab, node);
    currentWaveData->waveIndex = MonsterManager::instance->waveIndex + 1;
    currentWaveData->node->name = fmt::format("waveData{}", currentWaveData->waveIndex);
    waveDataList.push_back(currentWaveData);
}

void WaveDataManager::CurrentWaveAddMoney(int moneyCount) {
    // Gold that arrives before the first record exists is not counted.
    if (thisWaveDataStateEnum == waveDataStateEnum::Normal && currentWaveData) currentWaveData->AddMoney(moneyCount);
}

void WaveDataManager::AddMoney() {
    const size_t wave = MonsterManager::instance->waveIndex;
    // The index counts from 0, unlike the records. As an unsigned number, a negative index would
    // fail this test too.
    if (wave < targetAddMoneyCountList.size()) MoneyManager::instance->AddGold(targetAddMoneyCountList[wave]);
}
