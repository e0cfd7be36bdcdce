#pragma once

#include "engine/scene/component.h"

/// One offer of a ChoicePanel. It appears face down and is turned over by its animation. A press or "Submit" picks
/// it, once, unless its panel is closing; it then leaves with a ContainerChooseEffect.
class ChoiceCard : public Component {
public:
    std::vector<Ref<Node>> front;  ///< What is hidden while it lies face down.

    void OnEnable() override { HideFront(); }
    void OnPointerDown(const PointerEvent&) override { ButtonClickDown(); }

    void ButtonClickDown();
    void HideFront() { SetFront(false); }
    void ShowFront() { SetFront(true); }
    /// Switches the animator off, so that tweens may move the card.
    virtual void AnimationOver();

protected:
    /// Applies the offer and tells the panel.
    virtual void Pick() = 0;

private:
    void SetFront(bool shown);
};
