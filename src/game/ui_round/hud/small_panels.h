#pragma once

// The widgets of the heads-up display that show one thing or have one kind of button.

#include "engine/scene/component.h"

class Button;
class Image;
class Slider;
class Text;

class PauseButtonPanel : public Component {
public:
    void OnStart() override;
    void PauseButtonClick();
};

class GameSpeedPanel : public Component {
public:
    std::vector<Ref<Button>> buttons;  ///< For the speeds 1, 2, 4 and 8.

    void OnStart() override { UpdateGameSpeedButtons(); }
    void UpdateGameSpeedButtons();
    /// Any other number than the four keeps the speed. During a pause the choice waits for its end.
    void ChangeGameSpeedButtonClick(int speedTime);
};

/// Ends the run, between waves.
class TruckReturnPanel : public Component {
public:
    static inline Ref<TruckReturnPanel> instance;

    Ref<Button> returnButton;

    void OnCreate() override { instance = this; }
    void TruckReturnButtonClick();
    void ShowReturnButton();
    void HideReturnButton();
};

class PlayerExperiencePanel : public Component {
public:
    static inline Ref<PlayerExperiencePanel> instance;

    Ref<Slider> playerExperienceSlider;  ///< Hidden until it is given a value.
    Ref<Text> sliderValueText;

    void OnCreate() override { instance = this; }
    void UpdateSliderValue(float value);
    void UpdateSliderValueText(std::string text);
};

/// Shows the charge of the bag's mineral teleport, once the run has one.
class RobotBagPanel : public Component {
public:
    static inline Ref<RobotBagPanel> instance;

    Ref<Slider> teleportChargeSlider;
    bool showTeleportChaegeSlider = false;

    void OnCreate() override { instance = this; }
    /// Runs again when a device is gained.
    void OnStart() override;
    void OnFrame() override;
};

/// Counts the purchases up to the give-away relic's next gift; hidden until the first.
class GiveAwayProgressPanel : public Component {
public:
    static inline Ref<GiveAwayProgressPanel> instance;

    Ref<Slider> progressSlider;
    Ref<Text> progressValueText;
    Ref<Image> giveAwayIconImage;

    void OnCreate() override;
    void UpdateValue(int value, int maxValue);

private:
    void ShowParts(bool shown);
};

class AllMonsterDeadPanel : public Component {
public:
    Ref<Text> titleText, rewardText;

    void OnEnable() override;
};

/// The developers' purse.
class AddMoneyPanel : public Component {
public:
    void AddMoney(int count);
    /// In the hub they go to the bank.
    void AddDiamondTemporary(int count);
};
