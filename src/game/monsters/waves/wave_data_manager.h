#pragma once

#include "engine/scene/component.h"

class Template;

/// The gold earned from the start of one wave to the start of the next.
class WaveDataObject : public Component {
public:
    int waveIndex = 0;  ///< From 1.
    int thisWaveMoneyCount = 0;

    void AddMoney(int count) { thisWaveMoneyCount = TruncateToInt(static_cast<double>(thisWaveMoneyCount) + count); }
};

/// A balancing aid. It either records the gold earned in each wave, or grants a scripted income instead.
class WaveDataManager : public Component {
public:
    static inline Ref<WaveDataManager> instance;

    enum class waveDataStateEnum { Normal, Adding };

    waveDataStateEnum thisWaveDataStateEnum = waveDataStateEnum::Normal;
    Ref<Template> waveDataObjectPrefab;
    std::vector<Ref<WaveDataObject>> waveDataList;
    Ref<WaveDataObject> currentWaveData;
    std::string targetAddMoneyList;  ///< The scripted gold of each wave, separated by commas.
    std::vector<int> targetAddMoneyCountList;
    bool exportWaveData = false;  ///< Logs the records when the game quits.

    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override;

    void WaveBegin();
    void CurrentWaveAddMoney(int moneyCount);
    /// Grants the current wave's scripted gold; nothing beyond the end of the script.
    void AddMoney();
};
