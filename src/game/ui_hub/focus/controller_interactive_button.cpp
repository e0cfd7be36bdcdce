/*
 * Passes pointer events on a focusable node to the shared ControllerSelectPanel, so pointer, keys
 * and pad move one and the same focus.
 */
#include "game/ui_hub/focus/controller_interactive_button.h"

#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "game/core/audio/audio_manager.h"
#include "game/ui_hub/focus/controller_select_panel.h"

COMPONENT(ControllerInteractiveButton, Component, FIELDS(navigationButton), OPERATIONS(ButtonClickDown));

void ControllerInteractiveButton::ButtonClickDown() {
    if (const auto button = Get<Button>()) button->Submit();
}

void ControllerInteractiveButton::OnPointerEnter(const PointerEvent&) {
    ControllerSelectPanel::instance->MouseMoveToNextButton(this);
    AudioManager::instance->PlayClip("GameSounds/buttonEnter", 0.35f);
    // Real time lets the growth play while the game is paused.
    TweenScale(node, 1.025f, 0.1f).RealTime();
}

void ControllerInteractiveButton::OnPointerExit(const PointerEvent&) {
    // Returns to scale 1, not to an earlier scale, so marked nodes are expected to rest at 1.
    TweenScale(node, 1, 0.1f).RealTime();
    ControllerSelectPanel::instance->MouseMoveExitButton(this);
}

void ControllerInteractiveButton::PlayPressSound() { AudioManager::instance->PlayClip("GameSounds/buttonDown"); }
