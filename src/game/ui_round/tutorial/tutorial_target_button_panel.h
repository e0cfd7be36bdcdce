#pragma once

#include "engine/scene/component.h"

class Image;

/// A pulsing frame around the one button that the tutorial wants pressed next, until it is.
class TutorialTargetButtonPanel : public Component {
public:
    static inline Ref<TutorialTargetButtonPanel> instance;

    Ref<Image> bgImage;  ///< Goes with the frame, and away when the button is pressed.
    Ref<Image> targetButtonBox;
    Ref<Image> currentButtonImage;
    float targetButtonBoxShakeTimer = 0;
    bool shaking = false;
    Ref<Image> upgradeButtonImage;
    Ref<Image> getOffTruckButtonImage;  ///< These three may be missing from a scene.
    Ref<Image> setSailButtonImage;
    Ref<Image> lunchButtonImage;

    void OnCreate() override { instance = this; }
    void OnFrame() override;

    /// Frames that button: the frame drops onto it, then pulses.
    void SetTargetButton(Ref<Image> image);
    /// Points at the upgrade button, and holds the game until the upgrades have been seen.
    void ShowUpgradeImage();
    void ShowGetOffTruckButtonImage();
    /// For a moment only: the way home need not be taken.
    void ShowLunchButtonImage();
    void ShowSpaceSetSailLunchButtonImage();
    void TargetButtonClicked();
    void BeginShake() { shaking = true; }
    void OverShake() { shaking = false; }
    void SetMasks() {}

private:
    Routine ShakeSoon();

    bool pointing = false;
};

/// Put on the button that is pointed at: its first press takes the frame away, and the button does its work as ever.
class TutorialTargetButtonClickListener : public Component {
public:
    void OnPointerDown(const PointerEvent& event) override;
};
