#pragma once

#include "game/core/save/game_data.h"
#include "game/ui_round/panels/panel_base.h"

class Button;
class GameFileContainer;
class Text;

/// The three save slots, in the menu and in the hub: pick one, or wipe the one picked.
class GameFilePanel : public PanelBase {
public:
    static inline Ref<GameFilePanel> instance;

    int currentFileIndex = 0;
    std::vector<Ref<GameFileContainer>> gameFileContainers;
    Color fileContainerDefaultColor, fileContainerHeightLightColor;
    Ref<Node> delateCurrentFileConfirmPanel;
    Vec3 delateCurrentFileConfirmPanelOffset;  ///< In canvas units.

    void OnCreate() override { instance = this; }
    void OnEnable() override;

    /// Saves the slot in use, then loads that one.
    void ChooseGameFileContainer(int index);
    void SetContainersColor();
    /// Only asks.
    void DelateCurrentFile();
    void DelateCurrentFileConfirmButton();
    void DelateCurrentFileCancelButton();

private:
    void TakeUpLoadedSlot();
};

/// One slot's card, with a summary of its file.
class GameFileContainer : public Component {
public:
    Ref<Text> fileTitleText, fileTimeText, tileUnlockText, relicUnlockProgressText;
    Ref<Button> delateFileButton;
    int currentFileIndex = 0;
    std::string gameFileName;
    std::string gameFileNameDisplay;  ///< A key of the interface texts.
    GameData gameData;

    void OnEnable() override { ShowSummary(); }
    void OnPointerDown(const PointerEvent&) override { ButtonClickDown(); }

    void ButtonClickDown();
    /// Reads the file, creating it if it is missing.
    void ShowSummary();
    void ShowDelateFileButton();
    void HideDelateFileButton();
};
