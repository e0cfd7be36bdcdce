#pragma once

#include "engine/scene/action.h"
#include "engine/ui/widget.h"

/// Makes the node and its descendants a button. It lights up under the pointer and sinks when pressed without touching
/// their colours or poses, which stay free for the game to set.
class Button : public Widget {
public:
    Action onClick;
    Action onPress, onRelease;  ///< For buttons that act while they are held.
    bool interactable = true;   ///< False greys it out. A disabled button is just as deaf, but looks as usual.
    /// For buttons that are wired in code; called after `onClick`.
    std::function<void()> clicked;

    /// Presses it as a key does; nothing happens unless it is enabled and interactable.
    void Submit();

    void OnDisable() override;
    void OnPointerEnter(const PointerEvent&) override { ++hovering; }
    void OnPointerExit(const PointerEvent&) override { hovering = std::max(hovering - 1, 0); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent&) override { Submit(); }
    void Arrange() override;
    void Style(Appearance& appearance) const override;

protected:
    virtual void Click();

private:
    int hovering = 0;  ///< Pointers over it.
    bool held = false;
    float light = 0, depth = 0;  ///< Ease between 0 and 1.
};
