#include "game/ui_round/story_text_panel.h"

#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"

// It reads the keys before the focus navigation, so that dismissing it presses no button beneath.
COMPONENT(StoryTextPanel, Component, FIELDS(storyText, canFadeOut, fadeOut, nextEventName, bgImage), ORDER(-60));

void StoryTextPanel::OnStart() {
    After(
        1, [this] { canFadeOut = true; }, Clock::Real);
}

void StoryTextPanel::OnFrame() {
    if (fadeOut || !Input::Down(InputButton::Fire1)) return;
    Input::ResetAxes();
    if (canFadeOut) FadeOut();
}

void StoryTextPanel::SetText(const std::string& text) { storyText->text = text; }

void StoryTextPanel::FadeOut() {
    fadeOut = true;
    node->DestroyAfter(1);
    // What follows may pause the game, and so put off the destruction.
    for (const auto& image : node->GetAllInChildren<Image>()) image->catchesPointer = false;
    TweenFade(Get<Image>(), 0, 0.5f).RealTime();
    TweenFade(bgImage, 0, 0.5f).RealTime();
    TweenFade(storyText, 0, 0.5f).RealTime();
    if (nextEventName == hubIntroductionEvent && DialogueCanvas::instance)
        DialogueCanvas::instance->SpaceSceneIntroduce();
}
