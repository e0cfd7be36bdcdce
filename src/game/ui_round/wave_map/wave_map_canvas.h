#pragma once

#include "engine/scene/component.h"

class Image;
class LevelMapDataSO;
class Sprite;
class WaveContainer;

/// The level's waves as nodes on a path. It pays each wave's reward: at once and unseen, unless a developer has
/// switched `skipWaveMapCanvas` off, and then it slides in after the wave and offers the reward on a button.
class WaveMapCanvas : public Component {
public:
    static inline Ref<WaveMapCanvas> instance;

    Ref<Node> containersRoot;  ///< Scrolls.
    std::vector<Ref<WaveContainer>> waveContainerList;
    Ref<WaveContainer> waveContainerPrefab;
    int wavesCount = 10;
    Ref<Image> containerLinePrefab;
    std::vector<Ref<Image>> containerLines;  ///< Line i joins the nodes i and i + 1.
    Ref<Sprite> monsterIconNormal, monsterIconBoss, weaponWaveIconSprite, specialEventSprite;
    Ref<Image> containersRootPanel;  ///< Slides.
    Ref<LevelMapDataSO> currentLevelMapDataSO;
    int rowHorizontalCount = 0, rowVerticalCount = 0;
    int rowHorizontalCountMax = 4;
    int containerGapHorizontal = 300;

    void OnCreate() override { instance = this; }
    void OnStart() override { After(1, &WaveMapCanvas::InitPage); }

    /// Marks a finished wave and offers its reward. One that is not on the map is skipped.
    void ReachWave(int waveIndex);
    void WaveEndShow() { ShowContainersRootPanel(); }
    void GameContinueButtonClick() { HideContainersRootPanel(); }
    void BackToSpapceSceneButtonClick();
    void ReachWaveTest() { ReachWave(3); }

private:
    void InitPage();
    void SpawnWaveContainers();
    void SortContainers();
    void SetLines();
    void SetTypeAndImages();
    void ShowContainersRootPanel();
    void HideContainersRootPanel();
};
