#pragma once

#include "engine/assets/resources.h"
#include "engine/base/curve.h"

/// A level's table of waves, in "WavesData". A wave is a string such as "normal_a_7,walker_b_3,/bomb_a_2,": groups
/// separated by "/", each a list of tokens that name a monster type, a level letter and a count.
class MonstersMapDataSO : public Resource {
public:
    /// Where the difficulties come from. Idle takes them as authored; Handmade takes the strings as authored.
    enum class DataType { Idle, FBNQ, Multiple, Handmade, AnimationCurve };

    DataType thisDataType = DataType::FBNQ;
    int waveBeginValue = 0;
    float wavePromoteA = 0;
    float wavePromoteB = 0;
    bool tenWaveLevel = false;
    int animationCurveDifficultMin = 0;
    int animationCurveDifficultMax = 0;
    Curve difficultCurve;
    Curve difficultCurveOverride;
    bool useCurveOverride = false;
    int lifeBaseValue = 10;  ///< How many monsters of one level are traded for one of the next.

    std::vector<std::string> monsterNames;
    std::vector<float> monsterNameValues;  ///< A type is due when its value reaches 1.
    std::vector<float> monsterProportionSliders;
    std::vector<float> monsterProportionBaseValueSliders;  ///< How fast each type comes due.
    std::string monsterNamesString;
    std::string monsterProportionSliderString;
    std::string monsterProportionBaseValueSlidersString;
    std::vector<std::string> monsterNamesAndProportionData;  ///< Rows of "name,proportion,base value".
    std::vector<std::string> availableMonsterNamesList;

    int diffucultIntCount = 0;  ///< The number of waves.
    float monsterGroupsInterval = 5;
    int monsterGroupMonsterCountMax = 10;
    std::vector<int> difficultIntList;
    std::vector<std::string> wavesDataStringList;

    /// Rebuilds the difficulties and the strings, as far as the data type asks. Runs at every level load.
    void Init();
    /// Refuses a table that could not be played.
    void AfterRead();

    // The rules saturate at the largest int.
    void InitDifficultMapByFBNQ();
    void InitDifficultMapByMultiple();
    void InitDifficultMapByAnimationCurve();

    /// Writes each difficulty as its two leading digits in base `lifeBaseValue`, for each of two types.
    void SpawnWaveDataStrings();
    void ResetMonsterNameValues() { monsterNameValues = monsterProportionBaseValueSliders; }
    /// Chooses the one or two types of the next wave; none when no type ever comes due.
    void GetAvailableMonsterNameList();
    void MonsterNameValuesUpdate();
    void EmptyMonsterNamesList() { availableMonsterNamesList.clear(); }

    // For authoring.
    void SplitMonsterNamesAndProportionData();
    void StringToValues();
    /// Gathers the distinct rows of all the tables with "monsters new" in their name.
    void LoadLastLevelData();

private:
    std::string WaveString(int difficulty) const;
};
