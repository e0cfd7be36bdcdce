#pragma once

#include "engine/scene/component.h"

class Slider;
class Text;

/// The profile's experience bar, beside a run's summary. It fills toward the profile's total, and waits at each new
/// level while the card of its reward is shown. Level L begins once the experience has passed 2L² + 1.
class PlayerDataFileExperiencePanel : public Component {
public:
    static inline Ref<PlayerDataFileExperiencePanel> instance;

    Ref<Slider> slider;
    Ref<Text> levelText, sliderValueText;
    float playerCurrentExperience = 0;
    float playerTargetExperience = 0;
    int currentLevel = 0;
    float currentLevelExperience = 1;
    float nextLevelExperience = 3;
    bool settleing = false;  ///< Filling; false while a card is shown.

    void OnCreate() override;
    void OnStart() override { SettleBack(); }
    void OnFrame() override;

    /// Also raises the profile's total.
    void AddTargetExperience(float value);
    /// For developers: a little, at random.
    void AddTargetExperience();
    /// Climbs to the level of the present experience, granting nothing.
    void SetStartLevel();
    void SettleBack() { settleing = true; }
    /// Fills the bar at once and grants every level on the way, without cards.
    void SkipToTarget();

private:
    bool LevelIsFull() const { return playerCurrentExperience > nextLevelExperience; }
    void LevelUp();
    void CheckUnlockNewStuff();
    void GetLevelExperience();
    void UpdateLevelText();
    void UpdateSlider();
};
