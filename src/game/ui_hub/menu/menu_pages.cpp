/*
 * Holds the handlers behind the start menu's small pages. Back and accept buttons hand over to
 * MenuCanvas, which does the page turning, while the language buttons change LocalisationSystem
 * and then repaint themselves from it. The two link buttons share one helper that takes the
 * address from the settings.
 */
#include "game/ui_hub/menu/menu_pages.h"

#include "engine/app/application.h"
#include "engine/base/settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/ui_hub/menu/menu_canvas.h"
#include "game/ui_hub/options/game_options_panel.h"

COMPONENT(DevelopersListPanel, Component, OPERATIONS(BackButtonClick));
COMPONENT(LanguagesPanel, Component, FIELDS(englishButton, chineseButton),
          OPERATIONS(SwitchToChinese, SwitchToEnglish, BackButtonClick));
COMPONENT(PrivacyPolicyPanel, Component, OPERATIONS(AcceptButton, RefuseButton));
COMPONENT(SteamButtonPanel, Component, OPERATIONS(SteamLogoClick));
COMPONENT(FeedbackPanel, Component, OPERATIONS(FeedbackButtonClick));
COMPONENT(UpdateLogContentPanel, Component, FIELDS(currentLog, logs, index, indexText), OPERATIONS(LastLog, NextLog));

namespace {

// The key is looked up at each click, so a changed setting counts from the next click on. An empty
// address opens nothing.
void OpenAddressInSetting(std::string_view key) {
    const std::string address = Service<Settings>().GetString(key);
    if (!address.empty()) Service<Application>().OpenUrl(address);
}

}  // namespace

void DevelopersListPanel::BackButtonClick() { MenuCanvas::instance->HideDevelopersListPanel(); }

void LanguagesPanel::SwitchToChinese() {
    LocalisationSystem::instance->SetLanguage(LocalisationSystem::Language::Chinese);
    // Has to come after SetLanguage, since the colours are worked out from the language in force
    // and not from the button pressed.
    SetButtonsColor();
}

void LanguagesPanel::SwitchToEnglish() {
    LocalisationSystem::instance->SetLanguage(LocalisationSystem::Language::English);
    SetButtonsColor();
}

void LanguagesPanel::BackButtonClick() { MenuCanvas::instance->HideLanguagePanel(); }

void LanguagesPanel::SetButtonsColor() {
    // The language in use is marked as every chosen tab is.
    const bool chinese = LocalisationSystem::IsChinese();
    PaintChoice(*englishButton->Get<Button>(), !chinese);
    PaintChoice(*chineseButton->Get<Button>(), chinese);
}

void PrivacyPolicyPanel::AcceptButton() { MenuCanvas::instance->AcceptPrivacyPolicy(); }

// Leaves without storing anything, so the "acceptPP" setting stays as it was.
void PrivacyPolicyPanel::RefuseButton() { Service<Application>().Quit(); }

// The button is kept only where GameManager reports a mobile platform; elsewhere it switches
// itself off at the start.
void SteamButtonPanel::OnStart() { SetActive(GameManager::instance->mobilePlatform); }

void SteamButtonPanel::SteamLogoClick() { OpenAddressInSetting("storePageUrl"); }

void FeedbackPanel::FeedbackButtonClick() { OpenAddressInSetting("discussionPageUrl"); }

void UpdateLogContentPanel::ShowLog(int wanted) {
    const int count = std::ssize(logs);
    // Adding count first keeps the remainder from going negative one step before the start. With 5
    // logs, -1 gives 4 % 5 = 4, the newest, and 5 gives 10 % 5 = 0, the oldest. There must be at
    // least one log, as count is the divisor.
    index = (wanted + count) % count;
    // Shown counting from 1, so index 4 of 5 logs reads 5/5.
    indexText->text = fmt::format("{}/{}", index + 1, count);
    currentLog = logs[index];
    for (auto log : logs) log->SetActive(log == currentLog);
}
