#pragma once

#include "engine/scene/component.h"

class Image;
class Text;

/// A few lines of story over a new scene. After a second, "Fire1" fades them out.
class StoryTextPanel : public Component {
public:
    static constexpr std::string_view hubIntroductionEvent = "spaceSceneIntroduce";

    Ref<Text> storyText;
    bool canFadeOut = false;
    bool fadeOut = false;
    std::string nextEventName;  ///< What follows the text, if anything.
    Ref<Image> bgImage;

    void OnStart() override;
    void OnFrame() override;

    void SetText(const std::string& text);

private:
    void FadeOut();
};
