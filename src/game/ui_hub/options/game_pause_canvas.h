#pragma once

#include "game/ui_round/panels/panel_base.h"

class Button;
class Image;

/// The pause window of a run, with a system, an options and a map page. It reopens on the page it was left on.
class GamePauseCanvas : public PanelBase {
public:
    Ref<Node> pausePanel, gameOptionsPanel, mapPanel;
    Ref<Button> systemButton, optionsButton, mapButton;
    int currentPanelIndex = 0;
    Ref<Image> mapImage;
    Ref<Node> noMapNote;  ///< Shown instead until the survey is found, and on a level without mining.

    void OnEnable() override;

    void RenderPanelAndButtons();
    void SystemButtonClick() { ShowPage(0); }
    void OptionsButtonClick() { ShowPage(1); }
    void MapButtonClick() { ShowPage(2); }

    void ResumeButtonClick();
    void RestartButtonClick();
    void QuitButtonClick();

private:
    void ShowPage(int index);
    void ShowMap();
};
