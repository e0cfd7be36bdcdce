#pragma once

#include "engine/ui/groups.h"

class RectTransform;

/// A window on a taller child, which the wheel and drags move up and down. The node needs an Image to catch them.
class ScrollView : public ClipRect {
public:
    Ref<RectTransform> content;  ///< Anchored at the top.
    Ref<RectTransform> thumb;    ///< Optional; shows along its parent's height which part is in view.

    /// Scrolls just far enough to bring a descendant of the content into view.
    void Reveal(const Node& item);

    void OnFrame() override;
    void OnDisable() override { hovered = false; }
    void OnPointerEnter(const PointerEvent&) override { hovered = true; }
    void OnPointerExit(const PointerEvent&) override { hovered = false; }
    void OnPointerDrag(const PointerEvent& event) override;
    void Arrange() override;

private:
    void ScrollBy(float distance);

    bool hovered = false;
};
