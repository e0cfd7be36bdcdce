#pragma once

// The small pages and buttons of the start menu.

#include "engine/scene/component.h"

class Image;
class Text;

class DevelopersListPanel : public Component {
public:
    void BackButtonClick();
};

class LanguagesPanel : public Component {
public:
    Ref<Image> englishButton, chineseButton;

    void OnEnable() override { SetButtonsColor(); }

    void SwitchToChinese();
    void SwitchToEnglish();
    void BackButtonClick();

private:
    void SetButtonsColor();
};

class PrivacyPolicyPanel : public Component {
public:
    void AcceptButton();
    void RefuseButton();
};

/// Opens the address in the setting "storePageUrl", if there is one.
class SteamButtonPanel : public Component {
public:
    void OnStart() override;
    void SteamLogoClick();
};

/// Opens the address in the setting "discussionPageUrl", if there is one.
class FeedbackPanel : public Component {
public:
    void FeedbackButtonClick();
};

/// Leafs through the version logs, starting at the newest.
class UpdateLogContentPanel : public Component {
public:
    Ref<Text> currentLog;
    std::vector<Ref<Text>> logs;  ///< Oldest first.
    int index = 0;
    Ref<Text> indexText;

    void OnStart() override { ShowLog(std::ssize(logs) - 1); }

    void LastLog() { ShowLog(index - 1); }
    void NextLog() { ShowLog(index + 1); }

private:
    /// Wraps at both ends.
    void ShowLog(int wanted);
};
