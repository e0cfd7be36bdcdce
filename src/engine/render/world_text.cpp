#include "engine/render/world_text.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"

COMPONENT(WorldText, Renderer, FIELDS(text, size, bold, anchor, wrapWidth, outline, outlineColor));

Vec2 WorldText::TextSize() { return Layout().size / pixelsPerUnit; }

bool WorldText::MayShowIn(const Bounds& view) {
    const Vec2 reach = TextSize() + size;  // Enough for any anchor.
    return Enclose(node->DrawnPose(), {-reach, reach}).Overlaps(view);
}

void WorldText::Draw(DrawList& list) {
    list.transform = node->DrawnPose();
    list.transform.axes /= pixelsPerUnit;
    const Vec2 corner{-wrapWidth * pixelsPerUnit * AnchorPoint(anchor).x, 0};
    list.AddText(Layout(), corner, {color, std::max(outline, material ? material->outline : 0), outlineColor});
}

const TextLayout& WorldText::Layout() {
    const TextStyle style{.size = size * pixelsPerUnit, .bold = bold, .anchor = anchor};
    if (const auto wanted = std::tie(text, style, wrapWidth); laidOut != wanted) {
        layout = LayOutText(text, style, {wrapWidth * pixelsPerUnit, 0});
        laidOut = wanted;
    }
    return layout;
}
