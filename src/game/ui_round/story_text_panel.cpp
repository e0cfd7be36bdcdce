#include "game/ui_round/story_text_panel.h"

#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

COMPONENT(StoryTextPanel, Component, FIELDS(storyText, canFadeOut, fadeOut, nextEventName, bgImage));

void StoryTextPanel::OnStart() {
    After(1, [this] { canFadeOut = true; });
}

void StoryTextPanel::OnFrame() {
    if (!fadeOut && canFadeOut && Input::Down(InputButton::Fire1)) FadeOut();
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
    // TODO(combat): when nextEventName is hubIntroductionEvent, DialogueCanvas starts SpaceSceneIntroduce.
}
