#pragma once

#include "game/ui_round/panels/panel_base.h"

/// The start menu: a main page, or one sub-page in its place.
class MenuCanvas : public PanelBase {
public:
    static inline Ref<MenuCanvas> instance;

    Ref<Node> mainPanel, gameFilePanel, optionsPanel, developersListPanel, languagesPanel, privacyPolicyPanel;

    void OnCreate() override { instance = this; }
    void OnStart() override;

    /// To the tutorial if this slot has never played it, else to the hub.
    void StartGameButtonClick();
    void QuitButtonClick();
    void AcceptPrivacyPolicy();

    void FileButtonClick() { Turn(mainPanel, gameFilePanel); }
    void OptionsButtonClick() { Turn(mainPanel, optionsPanel); }
    void DevelopersButtonClick() { Turn(mainPanel, developersListPanel); }
    void LanguagesButtonClick() { Turn(mainPanel, languagesPanel); }
    void HideGameFilesPanel() { Turn(gameFilePanel, mainPanel); }
    void HidePlayerOptionsPanel() { Turn(optionsPanel, mainPanel); }
    void HideDevelopersListPanel() { Turn(developersListPanel, mainPanel); }
    void HideLanguagePanel() { Turn(languagesPanel, mainPanel); }

private:
    void Turn(Ref<Node> from, Ref<Node> to);
};
