#pragma once

#include "engine/scene/component.h"

class Image;
class Slider;
class Text;

/// The wave's number and the countdown to it, as the wave loop reports them.
class MonsterWaveTimePanel : public Component {
public:
    static inline Ref<MonsterWaveTimePanel> instance;

    Ref<Slider> waveTimeSlider;
    int waveIndex = 0;  ///< From 0; shown from 1.
    Ref<Text> waveIndexText;
    Ref<Text> waveCountTotalText;  ///< Optional.
    Ref<Text> needUpgradeTimeText;
    int needUpgradeTime = 0;
    Ref<Image> monsterWaveSliderRootPanel;
    Ref<Image> allMonstersClearPanel;
    Ref<Image> sliderValueImage;
    Ref<Node> debugButtonsRoot;

    void OnCreate() override { instance = this; }
    void OnStart() override;

    /// Sounds a warning as the bar runs low, for the robot may be far below.
    void UpdateWaveTimeSlider(float percent);
    void RenderWaveIndexText(int index);
    void RenderWaveTotalText(int waveCountTotal);
    void BecomeBossWaveSlider();
    void HideMonsterWaveAndShowAllMonsterClearPanel();

    // For developers.
    void MonsterTimePauseButtonClick();
    void WaveIndexPlusOne();
    void WaveIndexPlusFifteen();
    void GameRestartButtonClick();
};
