/*
 * Draws text in the world through two cached stages. Layout sets the glyphs again only when the
 * text, style or wrap width has changed, and then marks the placed boxes stale; DrawAt places the
 * boxes again only when they are stale or the outline differs. Culling through Reaches already
 * lays the text out, so Draw repeats that check only if `shownPicture` is not the current picture.
 */
#include "engine/render/world_text.h"

#include "engine/render/material.h"
#include "engine/render/sprite.h"

COMPONENT(WorldText, Renderer, FIELDS(text, size, bold, anchor, wrapWidth, outline, outlineColor));

Vec2 WorldText::TextSize() { return Layout().size / pixelsPerUnit; }

bool WorldText::MayShowIn(const Bounds& view) { return Reaches(node->DrawnPose(), view); }

// A floating number is drawn in many pictures as it stands: its glyphs' boxes are placed once, and each picture only
// moves them.
void WorldText::Draw(DrawList& list) {
    if (shownPicture != Service<Clocks>().picture) Layout();
    DrawAt(list, node->DrawnPose());
}

bool WorldText::DrawIfShown(DrawList& list) {
    const Pose& pose = node->DrawnPose();
    if (!Reaches(pose, list.View())) return false;
    DrawAt(list, pose);
    return true;
}

bool WorldText::Reaches(const Pose& pose, const Bounds& view) {
    const Vec2 reach = TextSize() + size;  // Enough for any anchor.
    shownPicture = Service<Clocks>().picture;
    return Enclose(pose, {-reach, reach}).Overlaps(view);
}

void WorldText::DrawAt(DrawList& list, const Pose& pose) {
    list.transform = pose;
    // Glyph boxes are in pixels, so the axes shrink to match; the origin is a position already in
    // the world's units and stays.
    list.transform.axes /= pixelsPerUnit;
    const float edge = std::max(outline, material ? material->outline : 0);
    if (placedStale || placedOutline != edge) {
        // Shifts the box left by the anchor's share of its width: 4 units wide and anchored at
        // Top, it starts 2 units left of the node.
        const Vec2 corner{-wrapWidth * pixelsPerUnit * AnchorPoint(anchor).x, 0};
        DrawList::PlaceText(layout, corner, edge, placed);
        placedStale = false;
        placedOutline = edge;
    }
    list.AddText(placed, {color, edge, outlineColor});
}

const TextLayout& WorldText::Layout() {
    const TextStyle style{.size = size * pixelsPerUnit, .bold = bold, .anchor = anchor};
    // The tie holds references, so an unchanged text is compared without being copied.
    if (const auto wanted = std::tie(text, style, wrapWidth); laidOut != wanted) {
        layout = LayOutText(text, style, {wrapWidth * pixelsPerUnit, 0});
        laidOut = wanted;
        placedStale = true;
    }
    return layout;
}
