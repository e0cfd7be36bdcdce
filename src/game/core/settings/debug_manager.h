#pragma once

#include "engine/scene/component.h"

/// The developers' switches, each kept in the settings under its name. One in every scene.
class DebugManager : public Component {
public:
    static inline Ref<DebugManager> instance;

    bool skipSpawnMonsterWaitingTime = false;
    bool newWaveTruckStoreFullLife = false;
    bool noMonsters = false;
    bool noWeapons = false;
    bool monsterTimeCanBack = false;
    bool truckInvincible = false;
    bool unLimitedMoney = false;
    bool monsterOneHitDead = false;
    bool superDig = false;
    bool superUpgrade = false;
    bool showDebugFunctions = false;
    bool unLimitedRefresh = false;
    bool relicTest = false;
    bool skipWaveMapCanvas = true;  ///< On again after every load or reset.
    bool bossNoSmallMonster = false;

    void OnCreate() override { instance = this; }
    void OnEnable() override { LoadData(); }
    void OnStart() override;
    void OnDisable() override { SaveData(); }

    void LoadData();
    void SaveData();
    void ResetData();
    /// A name that is no switch changes nothing.
    void ChangeValue(const std::string& name, bool value);
};
