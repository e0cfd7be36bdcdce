#pragma once

#include "game/ui_round/panels/panel_base.h"

class Image;
class Slider;
class Template;
class Text;

/// The summary of a run that has ended. It reveals the run's counters one by one, then hands the experience earned to
/// the profile's bar, whose cards hide this panel for a while.
class GameOverPanel : public PanelBase {
public:
    Ref<Text> diamondGotCountText, diamondLostCountText;
    Ref<Image> diamondGotSliderValue, diamondLostSliderValue;
    Ref<Text> currentCountText, titleText, reachedWaveText, historyBestText;
    Ref<Slider> planetFiveWaveSlider;
    int historyBestDiamondCount = 0;
    int historyBestFakeCount = 100;  ///< The diamonds that fill the tally's bar.
    Ref<Text> dataTextPrefab;        ///< With a child "icon".
    std::vector<Ref<Text>> dataTextList;
    float yposIdle = 600;
    float yposDistance = 120;
    Ref<Image> outcomeIcon;
    /// The bar and the cards. They are put behind the panel, not in it, so that they stay when it is hidden.
    Ref<Template> experiencePrefab;

    void OnEnable() override;
    void OnStart() override;
    void OnQuit() override { Settle(); }

    void GetAllData();
    void RestartButtonClick();
    void BackToSpaceButtonClick();
    /// For a player who leaves early: grants at once, and saves, whatever the run has earned and not yet been shown.
    void Settle();

    // The steps of an animated tally of the diamonds, for a template to play; in game_over_tally.cpp.
    void SetTitle();
    void RenderData();
    void RenderSlider();
    void RenderLostDiamondSlider();
    void LostSliderFadeOut();

private:
    void SortAllDataText();
    Routine ShowAllDataText();
    void ShowEndlessProgress();
    void HandOverExperience();

    float TallyShare(int diamonds) const { return float(diamonds) / historyBestFakeCount; }
    Vec3 TallyEnd(int diamonds) const;
    void CountTallyTo(int diamonds);

    bool experienceHandedOver = false;
};
