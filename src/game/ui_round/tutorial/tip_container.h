#pragma once

#include "engine/scene/component.h"

class Image;

/// A hint card at the bottom of the screen. Its skip key or "Fire1" takes it away, and may bring the next hint of a
/// chain, which the tips manager shows by name.
class TipContainer : public Component {
public:
    enum class SkipType { None, SpaceKeyDown, WASDKeyDown };

    SkipType thisSkipType = SkipType::None;
    std::string targetNextTipFunctionName;
    Ref<Image> heightLightPanelBox;  ///< The frame around what the hint is about; it belongs to this card.

    void OnCreate() override;
    void OnFrame() override;

    void FadeOut();
    void CloseButtonClick() { FadeOut(); }
    void FadeIn();
    void ShowText(const std::string& text);
    void SetSkipType(SkipType skipType) { thisSkipType = skipType; }
    void SetTargetNextTipFunctionName(std::string name) { targetNextTipFunctionName = std::move(name); }
    void SetTargetRectTransform(Ref<Image> highlight) { heightLightPanelBox = highlight; }

private:
    bool fadingOut = false;
};
