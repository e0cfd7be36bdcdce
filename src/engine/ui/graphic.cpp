/*
 * Supplies what drawn widgets share: a rectangle made on demand and the final multiplied colour.
 */
#include "engine/ui/graphic.h"

COMPONENT(Widget, Component);
COMPONENT(Graphic, Widget, FIELDS(color, tintFrom, catchesPointer));

RectTransform& Graphic::Rect() {
    if (const auto rect = Get<RectTransform>()) return *rect;
    const Bounds area = AreaOf(*node);
    return *node->Add<RectTransform>([&](RectTransform& rect) {
        rect.anchor = {{0, 0}, {1, 1}};
        // The pivot marks where the node's origin lies in the area: -50 to 150 gives 0.25.
        rect.pivot = {InverseLerp(area.min.x, area.max.x, 0), InverseLerp(area.min.y, area.max.y, 0)};
    });
}

Color Graphic::ShownColor(const Appearance& inherited) const {
    return inherited.tint * (tintFrom ? color * tintFrom->color : color);
}
