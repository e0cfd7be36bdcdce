/*
 * Moves the content by changing its anchored y offset, where zero shows the top and a larger
 * offset shows what lies further down. Wheel, drag and Reveal all go through ScrollBy, which keeps
 * the offset in range.
 */
#include "engine/ui/scroll_view.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event.h"

COMPONENT(ScrollView, ClipRect, FIELDS(content, thumb));

namespace {
constexpr float distancePerNotch = 110;
}

void ScrollView::Reveal(const Node& item) {
    const Bounds view = ScreenBounds(*node), wanted = ScreenBounds(item);
    // Screen pixels become canvas units; an item 30 pixels below the view scrolls by 30 over the
    // scale.
    ScrollBy((std::max(view.min.y - wanted.min.y, 0.f) - std::max(wanted.max.y - view.max.y, 0.f)) / Canvas::Scale());
}

void ScrollView::OnFrame() {
    if (hovered) ScrollBy(-Input::MouseWheel() * distancePerNotch);
}

void ScrollView::OnPointerDrag(const PointerEvent& event) { ScrollBy(event.delta.y / Canvas::Scale()); }

void ScrollView::Arrange() {
    // Clamps again in case the content or the view changed size, before the thumb reads the
    // offset.
    ScrollBy(0);
    if (!thumb) return;
    const float total = content->Size().y, inView = AreaOf(*node).Size().y;
    thumb->SetActive(total > inView + 1);
    // With 1000 in total, 400 in view and an offset of 300, the thumb spans 0.7 down to 0.3.
    thumb->anchor.max.y = 1 - InverseLerp(0, total, content->AnchoredPosition().y);
    thumb->anchor.min.y = thumb->anchor.max.y - InverseLerp(0, total, inView);
}

void ScrollView::ScrollBy(float distance) {
    // Never below zero, so content shorter than the view stays at the top.
    const float hidden = std::max(content->Size().y - AreaOf(*node).Size().y, 0.f);
    const Vec2 offset = content->AnchoredPosition();
    content->SetAnchoredPosition({offset.x, std::clamp(offset.y + distance, 0.f, hidden)});
}
