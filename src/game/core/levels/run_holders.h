#pragma once

#include "engine/scene/component.h"

// Small holders of numbers that last for one run.

/// The robot's character points, picked up at flowers.
class CharacterDataManager : public Component {
public:
    static inline Ref<CharacterDataManager> instance;

    float strengthValue = 0;
    float speedValue = 0;
    float luckyValue = 0;

    void OnCreate() override { instance = this; }

    void AddStrength(float value);
    void AddSpeed(float value);
    void AddLucky(float value) { luckyValue += value; }
};

/// The lab research as it stood when the run began.
class LabsDataTemporary : public Component {
public:
    static inline Ref<LabsDataTemporary> instance;

    float monsterResearchLifeMuitiplier = 0;
    float monsterResearchDiamondDropChance = 0;
    float monsterResearchRelicDropChance = 0;
    float planetResearchMineralQuality = 0;
    float planetResearchTileDropCoinChance = 0;

    void OnCreate() override { instance = this; }
    void OnStart() override { LoadData(); }

    void LoadData();
};

/// The scrolls carried: "life", "upgradeAllLevel" and "power".
class ScrollDataManager : public Component {
public:
    static inline Ref<ScrollDataManager> instance;

    int scrollLifeCount = 0;
    int scrollUpgradeCount = 0;
    int scrollDamageCount = 0;

    void OnCreate() override { instance = this; }

    void AddScroll(const std::string& name) { ChangeCount(name, 1); }
    void UseScroll(const std::string& name) { ChangeCount(name, -1); }
    void AddScrollLife() { AddScroll("life"); }
    void AddScrollUpgrade() { AddScroll("upgradeAllLevel"); }
    void RenderPanel();

private:
    void ChangeCount(std::string_view name, int change);
};

/// The trinkets taken: "chocolate", "goldenApple", "durian" and "waterMelon".
class TrinketDataManager : public Component {
public:
    static inline Ref<TrinketDataManager> instance;

    int chocolateCount = 0;
    int goldenAppleCount = 0;
    int durianCount = 0;
    int waterMelonCount = 0;

    void OnCreate() override { instance = this; }

    /// Counts the trinket and runs its one-time effect.
    void GetTrinket(const std::string& name);
};

/// The highest price paid for an upgrade, which bounds what the seven-time pass makes free.
class UpgradeDataManager : public Component {
public:
    static inline Ref<UpgradeDataManager> instance;

    int thisRoundUpgradeMaxPrice = 0;

    void OnCreate() override { instance = this; }

    void CheckMaxPrice(int price) { thisRoundUpgradeMaxPrice = std::max(thisRoundUpgradeMaxPrice, price); }
};
