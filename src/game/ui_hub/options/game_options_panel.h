#pragma once

#include "engine/scene/component.h"

class Button;
class Dropdown;
class Image;
class Toggle;

/// Marks one of a row of tabs or switches: the chosen one amber with ink letters, the others steel with light ones.
void PaintChoice(Button& button, bool chosen, Color on = Color::green, Color off = Color::white);

/// The player's options, in the start menu and in the pause window. They are read when it opens and stored when it
/// closes; the screen settings take effect, and are kept, at once.
class GameOptionsPanel : public Component {
public:
    enum class OptionType { Game, Graphics, Audio };

    OptionType thisOptionType = OptionType::Game;
    std::vector<Vec2> resolutions;
    Ref<Dropdown> resolutionsDropDown, qualityDropDown;
    Ref<Toggle> fullScreenToggle, showDamageTextToggle, showMonsterLifeSlidersToggle;
    int controllerInputTypeIndex = 0;  ///< 0 for buttons, 1 for a stick.
    Ref<Toggle> noBGMToggle;
    Ref<Button> gamePanelMark, graphicsPanelMark, audioPanelMark;
    Ref<Image> gamePanel, graphicsPanel, audioPanel;
    Ref<Button> controllerInputButtonsButton, controllerInputJoystickButton;
    Color markNotChooseColor, markChooseColor;

    void OnEnable() override { LoadOptions(); }
    void OnStart() override;
    void OnDisable() override { SaveOptions(); }

    void SwitchPanel(int panelIndex);
    void ShowMarks();
    void ShowPanels();
    void LoadOptions();
    void SaveOptions();

    void SetResolution(int index);
    void SetQuality(int qualityLevel);
    void FullScreenToggle(bool value);
    void SetInputControllerTypeIndex(int index);
    void ShowInputTypeButtons();
    void NoBGMToggle(bool value);
    /// Back to the menu, or to the run.
    void ApplyButtonClick();
    void ShowAllResolutions();

private:
    void Paint(Ref<Button> button, bool chosen) const;
};
