/*
 * Turns a level's difficulty settings into one wave string per wave. Init picks the source of the
 * difficulties, then SpawnWaveDataStrings walks the waves in order, choosing one or two monster
 * types and writing the difficulty as counts of levelled monsters. The choice carries state:
 * monsterNameValues grows from wave to wave, so a wave's types depend on the waves before it.
 * AfterRead enforces the sizes and ranges that the indexing and division rely on. The last three
 * methods prepare the name and rate lists that the choice reads.
 */
#include "game/monsters/waves/monsters_map_data_so.h"

#include "engine/base/log.h"
#include "engine/base/random.h"

DATA_ASSET(MonstersMapDataSO, Resource,
           FIELDS(thisDataType, waveBeginValue, wavePromoteA, wavePromoteB, tenWaveLevel, animationCurveDifficultMin,
                  animationCurveDifficultMax, difficultCurve, difficultCurveOverride, useCurveOverride, lifeBaseValue,
                  monsterNames, monsterNameValues, monsterProportionSliders, monsterProportionBaseValueSliders,
                  monsterNamesString, monsterProportionSliderString, monsterProportionBaseValueSlidersString,
                  monsterNamesAndProportionData, availableMonsterNamesList, diffucultIntCount, monsterGroupsInterval,
                  monsterGroupMonsterCountMax, difficultIntList, wavesDataStringList));

namespace {

// Bounds the search for a due type. With rates of 0 no value would ever reach 1, and the loop
// would not end.
constexpr int mostChoicePasses = 100;
constexpr char lastLetter = 'e';

// Authored numbers count tenths, so "5,3" gives 0.5 and 0.3. Text that is no number becomes 0 and
// keeps its place, which keeps the rates lined up with the names.
std::vector<float> TenthsOf(std::string_view numbers) {
    std::vector<float> tenths;
    for (std::string_view number : Split(numbers, ',')) tenths.push_back(ParseNumber<float>(number).value_or(0) * 0.1f);
    return tenths;
}

}  // namespace

void MonstersMapDataSO::AfterRead() {
    if (monsterGroupMonsterCountMax < 1 || monsterGroupsInterval <= 0) Fail("batches need a size and an interval");
    // WaveString divides by powers of this base. Base 0 would divide by zero, and base 1 would
    // never raise the worth of a letter.
    if (lifeBaseValue < 2) Fail("lifeBaseValue must be at least 2");
    if (monsterProportionBaseValueSliders.size() != monsterNames.size()) Fail("every monster name needs one rate");
    // Only Idle relies on an authored list here. SpawnWaveDataStrings reads one entry for each
    // wave and would run off the end of a shorter list.
    if (thisDataType == DataType::Idle && std::ssize(difficultIntList) < diffucultIntCount) {
        Fail("every wave needs a difficulty");
    }
}

void MonstersMapDataSO::Init() {
    // Handmade leaves before the strings are rebuilt, as that would overwrite the authored ones.
    // Idle keeps its difficulties but still gets new strings.
    switch (thisDataType) {
        case DataType::Handmade: return;
        case DataType::Idle: break;
        case DataType::FBNQ: InitDifficultMapByFBNQ(); break;
        case DataType::Multiple: InitDifficultMapByMultiple(); break;
        case DataType::AnimationCurve: InitDifficultMapByAnimationCurve(); break;
    }
    SpawnWaveDataStrings();
}

// Each difficulty is the sum of the two before it. With tenWaveLevel, indices 10, 20 and so on get
// half the sum, and later waves build on the halved value: 55, 89, then 72 instead of 144, then
// 161. The two seeds are there even for a count below 2; the string loop ignores the surplus.
void MonstersMapDataSO::InitDifficultMapByFBNQ() {
    difficultIntList = {1, 2};
    for (int wave = 2; wave < diffucultIntCount; ++wave) {
        // Added as doubles, because two large ints could overflow before RoundToInt sees the sum.
        const double sum = static_cast<double>(difficultIntList[wave - 2]) + difficultIntList[wave - 1];
        difficultIntList.push_back(RoundToInt(tenWaveLevel && wave % 10 == 0 ? sum / 2 : sum));
    }
}

// The first wave gets waveBeginValue itself, and each later one is scaled, shifted and rounded up.
// From 10 with A = 1.5 and B = 2 come 10, 17 and 28 (27.5 rounded up).
void MonstersMapDataSO::InitDifficultMapByMultiple() {
    difficultIntList.clear();
    for (int value = waveBeginValue; std::ssize(difficultIntList) < diffucultIntCount;) {
        difficultIntList.push_back(value);
        value = CeilToInt(wavePromoteA * value + wavePromoteB);
    }
}

void MonstersMapDataSO::InitDifficultMapByAnimationCurve() {
    difficultIntList.clear();
    const float span = static_cast<float>(animationCurveDifficultMax) - animationCurveDifficultMin;
    for (int wave = 0; wave < diffucultIntCount; ++wave) {
        // The curve is sampled at wave / count, so the last wave falls just short of 1: with 20
        // waves it reads 0.95. A share of 0.5 between 10 and 110 gives 60. The override is sampled
        // at wave / 100 instead, and ignores both the share and the limits.
        const float share = Clamp01(difficultCurve.Evaluate(static_cast<float>(wave) / diffucultIntCount));
        difficultIntList.push_back(RoundToInt(useCurveOverride ? difficultCurveOverride.Evaluate(wave / 100.f) * 10000
                                                               : share * span + animationCurveDifficultMin));
    }
}

void MonstersMapDataSO::SpawnWaveDataStrings() {
    // Starts the values from the base rates, so that what an earlier build left over does not
    // affect the first waves.
    ResetMonsterNameValues();
    wavesDataStringList.clear();
    for (int wave = 0; wave < diffucultIntCount; ++wave) {
        GetAvailableMonsterNameList();
        wavesDataStringList.push_back(WaveString(difficultIntList.at(wave)));
    }
}

// Only the two leading digits survive. With base 10, 345 becomes level b with count 4 and level c
// with count 3, and the 5 is dropped. Both chosen types get the full counts; if just one was
// chosen, front and back are the same and it is named twice.
std::string MonstersMapDataSO::WaveString(int difficulty) const {
    if (availableMonsterNamesList.empty()) return "";
    const auto tokens = [this](char letter, int64_t count) {
        return fmt::format("{0}_{2}_{3},{1}_{2}_{3},", availableMonsterNamesList.front(),
                           availableMonsterNamesList.back(), letter, count);
    };
    // The base itself still fits here: 10 gives ten of level a, and 11 is the first to use level
    // b.
    if (difficulty <= lifeBaseValue) return tokens('a', difficulty);

    char high = 'b';
    int64_t worth = lifeBaseValue;  // Of one monster with the high letter.
    // Stops at the last letter, whose count may then exceed the base. The comparison is strict, so
    // 100 stays at level b with a count of 10. The 64-bit worth keeps the product from
    // overflowing.
    for (; high < lastLetter && difficulty > worth * lifeBaseValue; ++high) worth *= lifeBaseValue;
    return tokens(high - 1, difficulty % worth / (worth / lifeBaseValue)) + tokens(high, difficulty / worth);
}

void MonstersMapDataSO::GetAvailableMonsterNameList() {
    EmptyMonsterNamesList();
    // Ends with the first pass that yields a type, so one wave can have a single type even though
    // two are allowed.
    for (int pass = 0; pass < mostChoicePasses && availableMonsterNamesList.empty(); ++pass) MonsterNameValuesUpdate();
}

void MonstersMapDataSO::MonsterNameValuesUpdate() {
    for (size_t i = 0; i < monsterNames.size(); ++i) {
        float& value = monsterNameValues.at(i);
        // A value stops growing once due, so a type that has to wait gains no extra turns. A rate
        // of 0.4 adds between 0.3 and 0.5 a pass.
        if (value < 1) value += monsterProportionBaseValueSliders.at(i) * Random::Real(0.75f, 1.25f);
        // Skips instead of leaving the loop, so the remaining types still grow. A due type that
        // finds two already chosen keeps its value and is ready for the next wave; earlier names
        // win such ties.
        if (value < 1 || availableMonsterNamesList.size() > 1) continue;
        if (std::ranges::count(availableMonsterNamesList, monsterNames[i]) > 0) continue;
        availableMonsterNamesList.push_back(monsterNames[i]);
        value = 0;
    }
}

void MonstersMapDataSO::SplitMonsterNamesAndProportionData() {
    for (const std::string& row : monsterNamesAndProportionData) {
        const auto fields = Split(row, ',');
        // Found by address, not by content, so a row equal to the last one still gets its comma.
        const char* separator = &row == &monsterNamesAndProportionData.back() ? "" : ",";
        monsterNamesString.append(fields.at(0)).append(separator);
        monsterProportionSliderString.append(fields.at(1)).append(separator);
        monsterProportionBaseValueSlidersString.append(fields.at(2)).append(separator);
    }
}

void MonstersMapDataSO::StringToValues() {
    const auto names = Split(monsterNamesString, ',');
    monsterNames.assign(names.begin(), names.end());
    // A placeholder start value; SpawnWaveDataStrings replaces it with the base rates before
    // choosing.
    monsterNameValues.assign(names.size(), 0.1f);
    monsterProportionSliders = TenthsOf(monsterProportionSliderString);
    monsterProportionBaseValueSliders = TenthsOf(monsterProportionBaseValueSlidersString);
}

void MonstersMapDataSO::LoadLastLevelData() {
    std::vector<std::string> rows;
    for (auto table : LoadAll<MonstersMapDataSO>("WavesData")) {
        if (!Contains(table->Name(), "monsters new")) continue;
        for (const std::string& row : table->monsterNamesAndProportionData) {
            if (std::ranges::count(rows, row) == 0) rows.push_back(row);
        }
    }
    // Replaced only after the loop, since this table may itself be among those being read.
    monsterNamesAndProportionData = std::move(rows);
}
