/*
 * Runs the start menu as a set of pages of which Turn swaps one for another, and sends the player
 * on into the game or out of it. Opening and closing a page are the same call with its arguments
 * exchanged.
 */
#include "game/ui_hub/menu/menu_canvas.h"

#include "engine/app/application.h"
#include "engine/base/settings.h"
#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"
#include "game/core/records/open_scene_played_manager.h"

COMPONENT(MenuCanvas, PanelBase,
          FIELDS(mainPanel, gameFilePanel, optionsPanel, developersListPanel, languagesPanel, privacyPolicyPanel),
          OPERATIONS(StartGameButtonClick, QuitButtonClick, AcceptPrivacyPolicy, FileButtonClick, OptionsButtonClick,
                     DevelopersButtonClick, LanguagesButtonClick, HideGameFilesPanel, HidePlayerOptionsPanel,
                     HideDevelopersListPanel, HideLanguagePanel));

void MenuCanvas::OnStart() {
    // Pages left unset are skipped, so a menu may do without some of them.
    for (auto page : {optionsPanel, developersListPanel, languagesPanel, privacyPolicyPanel}) {
        if (page) page->SetActive(false);
    }
    mainPanel->SetActive(true);
    SubmitButtons();
}

void MenuCanvas::StartGameButtonClick() {
    const auto tutorial = OpenScenePlayedManager::instance;
    // Without a tutorial record the game goes straight to the hub, just as it does once the
    // tutorial has been played.
    if (tutorial && !tutorial->openScenePlayed) {
        GameManager::instance->GoToOpenScene();
    } else {
        GameManager::instance->GoToSpaceScene();
    }
}

void MenuCanvas::QuitButtonClick() { Service<Application>().Quit(); }

void MenuCanvas::AcceptPrivacyPolicy() {
    Service<Settings>().SetInt("acceptPP", 1);
    Turn(privacyPolicyPanel, mainPanel);
}

void MenuCanvas::Turn(Ref<Node> from, Ref<Node> to) {
    from->SetActive(false);
    to->SetActive(true);
    // Called after both switches, so that the buttons are submitted with the new page already
    // active.
    SubmitButtons();
}
