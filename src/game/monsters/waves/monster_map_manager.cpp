/*
 * Generates 20 wave strings of growing difficulty. InitMap resets the counters and lists, then has
 * WaveString build each wave from the one or two type names that GetMonsterName returns. The five
 * running values carry over from wave to wave, so a type's turn depends on the waves before.
 */
#include "game/monsters/waves/monster_map_manager.h"

#include "engine/scene/scene.h"
#include "game/monsters/waves/monsters_map_data_so.h"

COMPONENT(MonsterMapManager, Component,
          FIELDS(currentMapData, wavePromoteA, wavePromoteB, normalMonsterValue, normalMonsterAdd, shooterMonsterValue,
                 shooterMonsterAdd, walkerMonsterValue, walkerMonsterAdd, glidingMonsterValue, glidingMonsterAdd,
                 bombMonsterValue, bombMonsterAdd, mapWaveDifficultyList, mapWaveList),
          OPERATIONS(InitMap));
COMPONENT(MonsterMapDataManager, Component, FIELDS(monstersMapDataSO));

void MonsterMapManager::InitMap() {
    // With no positive rate, no value could reach 1 and the loop in GetMonsterName would not end.
    if (std::max({normalMonsterAdd, shooterMonsterAdd, walkerMonsterAdd, glidingMonsterAdd, bombMonsterAdd}) <= 0) {
        Fail("no monster type would ever come due");
    }
    normalMonsterValue = shooterMonsterValue = walkerMonsterValue = glidingMonsterValue = bombMonsterValue = 0;
    wavePromoteA = currentMapData->wavePromoteA;
    wavePromoteB = currentMapData->wavePromoteB;
    mapWaveDifficultyList.clear();
    mapWaveList.clear();
    for (int wave = 0, difficulty = 2; wave < 20; ++wave) {
        mapWaveDifficultyList.push_back(difficulty);
        mapWaveList.push_back(WaveString(difficulty));
        // The product is rounded before the addition: with promotes of 1.2 and 1, difficulty 2
        // becomes 3, then 5, then 7.
        difficulty = CeilToInt(RoundToInt(wavePromoteA * difficulty) + wavePromoteB);
    }
    currentMapData->difficultIntList = mapWaveDifficultyList;
}

std::string MonsterMapManager::WaveString(int difficulty) {
    const auto names = GetMonsterName();
    // A single name fills both halves of the wave.
    const std::string& second = names[names.size() > 1 ? 1 : 0];
    std::string wave;
    // Decimal digits become levels: 125 gives one c, two b and five a for each name. Hundreds are
    // not capped, so 1250 gives twelve c.
    for (auto [letter, count] :
         {std::pair{'c', difficulty / 100}, {'b', difficulty / 10 % 10}, {'a', difficulty % 10}}) {
        if (count == 0) continue;
        wave += fmt::format("{0}_{2}_{3},{1}_{2}_{3}{4}", names[0], second, letter, count, letter == 'a' ? "" : ",");
    }
    return wave;
}

std::vector<std::string> MonsterMapManager::GetMonsterName() {
    std::vector<std::string> names;
    while (names.empty()) AddValue(names);
    return names;
}

void MonsterMapManager::AddValue(std::vector<std::string>& names) {
    const auto grow = [&](const char* name, float& value, float rate) {
        value += Random::Real(0.75f, 1.25f) * rate;
        // A type that comes due when two names are already taken keeps its value, so it is still
        // due at the next pass.
        if (value < 1 || names.size() > 1) return;
        names.push_back(name);
        value = 0;
    };
    grow("normal", normalMonsterValue, normalMonsterAdd);
    grow("shooter", shooterMonsterValue, shooterMonsterAdd);
    grow("walker", walkerMonsterValue, walkerMonsterAdd);
    grow("gliding", glidingMonsterValue, glidingMonsterAdd);
    grow("bomb", bombMonsterValue, bombMonsterAdd);
}
