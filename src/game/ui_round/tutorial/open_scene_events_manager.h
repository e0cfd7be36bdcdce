#pragma once

#include "engine/scene/component.h"
#include "game/ui_round/panels/panel_base.h"

class Text;

/// The tutorial's script. It counts kills, finished waves and the gold brought to the truck, and at fixed marks starts
/// the conversations whose ends come back here: gold to spend, the upgrade button, a pointer, a weapon choice.
/// It lives in the tutorial scene only; its counters start at 0 with the scene.
class OpenSceneEventsManager : public Component {
public:
    static inline Ref<OpenSceneEventsManager> instance;
    static constexpr int firstUpgradeKills = 3, secondUpgradeKills = 40, thirdUpgradeKills = 300;
    static constexpr int enoughGold = 500;  ///< Gold beyond this ends the digging lesson.

    int monsterDeadCount = 0;
    bool spawnFirstUpgrade = false;
    bool spawnSecondUpgrade = false;
    bool spawnThirdUpgrade = false;
    bool firstWaveOver = false;
    bool secondWaveOver = false;
    int getGoldCount = 0;
    bool digGoldEnough = false;

    void OnCreate() override { instance = this; }
    void OnStart() override;

    // What the tutorial hears of the run.
    void MonsterDead();
    void WaveOver();
    void AddGoldCount(int count);

    void FirstUpgradeDialogueBegin();
    void SecondUpgradeDialogueBegin();
    void ThirdUpgradeDialogueBegin();
    /// Without waves, the robot digs until the gold is in; unless it is in already.
    void FirstWaveOver();
    void SecondWaveOver();
    void DigGoldEnough();

    // The ends of the conversations.
    void FirstUpgradeDialogueOver() { GrantUpgrade(200); }
    void SecondUpgradeDialogueOver() { GrantUpgrade(400); }
    void OpenSceneThirdUpgradeDialogueOver();
    void OpenSceneFirstWaveDialogueOver();
    void OpenSceneSecondWaveDialogueOver() {}

    /// The way out for those who know the game: the truck takes a blow of 20, which its tutorial life cannot bear.
    void SkipOpenSceneButtonClick();
    void TruckDestroyed() {}

private:
    void GrantUpgrade(int gold);
};

/// What the tutorial ends with: the defeat that sends the player to the station.
class OpenSceneGameOverPanel : public PanelBase {
public:
    Ref<Text> titleText;

    void OnStart() override;
    void BackToBaseButtonClick();
};
