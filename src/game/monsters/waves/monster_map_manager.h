#pragma once

#include "engine/scene/component.h"

class MonstersMapDataSO;

/// A designer's sketch pad: writes twenty waves over the five oldest monster types, in decimal digits.
class MonsterMapManager : public Component {
public:
    Ref<MonstersMapDataSO> currentMapData;
    float wavePromoteA = 0;
    float wavePromoteB = 0;
    /// A type is due when its value reaches 1; it grows by about its `Add` on each try.
    float normalMonsterValue = 0, normalMonsterAdd = 0;
    float shooterMonsterValue = 0, shooterMonsterAdd = 0;
    float walkerMonsterValue = 0, walkerMonsterAdd = 0;
    float glidingMonsterValue = 0, glidingMonsterAdd = 0;
    float bombMonsterValue = 0, bombMonsterAdd = 0;
    std::vector<int> mapWaveDifficultyList;
    std::vector<std::string> mapWaveList;

    /// Fills both lists, and hands the difficulties to `currentMapData`.
    void InitMap();

private:
    std::vector<std::string> GetMonsterName();
    void AddValue(std::vector<std::string>& names);
    std::string WaveString(int difficulty);
};

class MonsterMapDataManager : public Component {
public:
    Ref<MonstersMapDataSO> monstersMapDataSO;
};
