/*
 * Connects the options widgets with the display, GameOptionsManager and the music player. OnStart
 * fills the display widgets from the display itself, while LoadOptions and SaveOptions carry the
 * game's own options from and to the manager. Display changes, the controller type and the music
 * switch take effect at once; the damage text and life slider toggles reach the manager only
 * through SaveOptions. The panel serves both the start menu and the pause canvas, and checks which
 * one it is in where that matters.
 */
#include "game/ui_hub/options/game_options_panel.h"

#include "engine/app/display.h"
#include "engine/scene/scene.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/core/audio/bgm_player_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/settings/game_options_manager.h"
#include "game/ui_hub/focus/controller_select_panel.h"
#include "game/ui_hub/menu/menu_canvas.h"
#include "game/ui_hub/options/game_pause_canvas.h"
#include "game/ui_round/hud/mobile_canvas.h"

COMPONENT(GameOptionsPanel, Component,
          FIELDS(thisOptionType, resolutions, resolutionsDropDown, qualityDropDown, fullScreenToggle,
                 showDamageTextToggle, showMonsterLifeSlidersToggle, controllerInputTypeIndex, noBGMToggle,
                 gamePanelMark, graphicsPanelMark, audioPanelMark, gamePanel, graphicsPanel, audioPanel,
                 controllerInputButtonsButton, controllerInputJoystickButton, markNotChooseColor, markChooseColor),
          OPERATIONS(SwitchPanel, LoadOptions, SaveOptions, SetResolution, SetQuality, FullScreenToggle,
                     SetInputControllerTypeIndex, NoBGMToggle, ApplyButtonClick, ShowAllResolutions));

void GameOptionsPanel::OnStart() {
    const Display& display = Service<Display>();
    for (const glm::ivec2& size : display.Resolutions()) {
        // Read before the size is added, when the length of resolutions is still the row this size
        // is about to get: a match on the third size gives 2. Sizes and dropdown rows are added in
        // step, because SetResolution uses the row number as an index into resolutions.
        if (size == display.Resolution()) resolutionsDropDown->value = std::ssize(resolutions);
        resolutions.emplace_back(size);
        resolutionsDropDown->options.push_back(fmt::format("{}×{}", size.x, size.y));
    }
    qualityDropDown->value = int(display.GetQuality());
    fullScreenToggle->isOn = display.FullScreen();
    ShowMarks();
    ShowPanels();
}

void GameOptionsPanel::SwitchPanel(int panelIndex) {
    // A number outside the tabs keeps the present one; the marks, the panels and the button list
    // are still refreshed.
    if (panelIndex >= 0 && panelIndex <= int(OptionType::Audio)) thisOptionType = OptionType(panelIndex);
    ShowMarks();
    ShowPanels();
    const auto pause = GetInParents<GamePauseCanvas>();
    // Inside the pause canvas the list is gathered from the whole canvas, so that its buttons
    // outside this panel can be reached too.
    ControllerSelectPanel::instance->GetNewButtonList(pause ? pause->node : node);
}

// Also used by the language page. The button needs an Image on its own node and a Text among its
// children.
void PaintChoice(Button& button, bool chosen, Color on, Color off) {
    button.Get<Image>()->color = chosen ? on : off;
    // Ink on a light tint, pale letters on a dark one, whichever colour the choice is marked in.
    const Color tint = chosen ? on : off;
    // Weighs the channels by how bright they look to the eye. Full yellow gives 0.299 + 0.587 =
    // 0.886 and gets dark ink; full blue gives 0.114 and gets pale letters.
    const bool light = 0.299f * tint.r + 0.587f * tint.g + 0.114f * tint.b > 0.45f;
    button.GetInChildren<Text>()->color = Color::Hex(light ? 0x171329 : 0xf4f1ff);
}

void GameOptionsPanel::Paint(Ref<Button> button, bool chosen) const {
    PaintChoice(*button, chosen, markChooseColor, markNotChooseColor);
}

void GameOptionsPanel::ShowMarks() {
    Paint(gamePanelMark, thisOptionType == OptionType::Game);
    Paint(graphicsPanelMark, thisOptionType == OptionType::Graphics);
    Paint(audioPanelMark, thisOptionType == OptionType::Audio);
}

void GameOptionsPanel::ShowPanels() {
    gamePanel->SetActive(thisOptionType == OptionType::Game);
    graphicsPanel->SetActive(thisOptionType == OptionType::Graphics);
    audioPanel->SetActive(thisOptionType == OptionType::Audio);
}

void GameOptionsPanel::LoadOptions() {
    const GameOptionsManager& options = *GameOptionsManager::instance;
    showDamageTextToggle->isOn = options.showDamageText;
    showMonsterLifeSlidersToggle->isOn = options.showMonsterLifeSliders;
    noBGMToggle->isOn = options.noBGM;
    controllerInputTypeIndex = options.controllerInputType;
    ShowInputTypeButtons();
    // The names are fetched on each load, so they follow the language in use by then. Their order
    // must match Display::Quality, because the row number is cast straight to that type.
    qualityDropDown->options = {LocalisationSystem::GetUILocalisedValue("qualityLow"),
                                LocalisationSystem::GetUILocalisedValue("qualityMedium"),
                                LocalisationSystem::GetUILocalisedValue("qualityHigh")};
}

void GameOptionsPanel::SaveOptions() {
    const auto options = GameOptionsManager::instance;
    // With no manager there is nowhere to store the options, and the call does nothing.
    if (!options) return;
    options->showDamageText = showDamageTextToggle->isOn;
    options->showMonsterLifeSliders = showMonsterLifeSlidersToggle->isOn;
    options->controllerInputType = controllerInputTypeIndex;
    options->noBGM = noBGMToggle->isOn;
    options->SaveOptions();
}

// The index is a dropdown row; at() throws for one outside the list.
void GameOptionsPanel::SetResolution(int index) { Service<Display>().SetResolution(resolutions.at(index)); }

void GameOptionsPanel::SetQuality(int qualityLevel) { Service<Display>().SetQuality(Display::Quality(qualityLevel)); }

void GameOptionsPanel::FullScreenToggle(bool value) { Service<Display>().SetFullScreen(value); }

void GameOptionsPanel::SetInputControllerTypeIndex(int index) {
    // The manager gets the value before MobileCanvas is told to set its input, so the new type is
    // already in place by then. Lasting storage is left to SaveOptions.
    GameOptionsManager::instance->controllerInputType = controllerInputTypeIndex = index;
    ShowInputTypeButtons();
    if (MobileCanvas::instance) MobileCanvas::instance->SetControllerInput();
}

void GameOptionsPanel::ShowInputTypeButtons() {
    // 0 stands for buttons and 1 for the joystick; any other value leaves both colours as they
    // were.
    if (controllerInputTypeIndex != 0 && controllerInputTypeIndex != 1) return;
    Paint(controllerInputButtonsButton, controllerInputTypeIndex == 0);
    Paint(controllerInputJoystickButton, controllerInputTypeIndex == 1);
}

void GameOptionsPanel::NoBGMToggle(bool value) {
    // Sets the toggle as well, so that it agrees with the option even when the call did not come
    // from it. Both are set before the music player reloads its options.
    GameOptionsManager::instance->noBGM = noBGMToggle->isOn = value;
    BGMPlayerManager::instance->LoadGameOptions();
}

void GameOptionsPanel::ApplyButtonClick() {
    // While paused, applying resumes the game; in the menu scene it turns back to the main page.
    // Anywhere else it does nothing.
    if (const auto pause = GetInParents<GamePauseCanvas>()) return pause->ResumeButtonClick();
    if (SceneName() == "Menu") MenuCanvas::instance->HidePlayerOptionsPanel();
}

void GameOptionsPanel::ShowAllResolutions() {
    for (const Vec2& size : resolutions) Log("{}{}", size.x, size.y);
}
