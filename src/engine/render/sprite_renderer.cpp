/*
 * Culls sprites by the box around their rectangle and adds those that may show to the draw list.
 * Draw and DrawIfShown both end in DrawAt, the latter passing on the pose and rectangle that it
 * culled with. Flipping mirrors the pose's axes for drawing, but the rectangle for culling.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/base/line_slots.h"

COMPONENT(SpriteRenderer, Renderer, FIELDS(sprite, flipX, flipY, size, drawMode));
COMPONENT(SpriteMask, Renderer, FIELDS(sprite));

static_assert(sizeof(SpriteRenderer) <= 3 * LineSlots::line, "what culling reads stays in the lines fetched ahead");

Bounds SpriteRenderer::WorldBounds() const {
    return Enclose(Flipped(node->WorldPose()), sprite ? LocalRect() : Bounds());
}

bool SpriteRenderer::MayShowIn(const Bounds& view) {
    const Sprite* look = sprite.Get();
    return look && Reaches(node->DrawnPose(), RectOf(*look), view);
}

void SpriteRenderer::Draw(DrawList& list) {
    // Needs a sprite, which MayShowIn has to have confirmed first.
    const Sprite& look = *sprite;
    DrawAt(list, node->DrawnPose(), look, RectOf(look));
}

bool SpriteRenderer::DrawIfShown(DrawList& list) {
    const Sprite* look = sprite.Get();
    if (!look) return false;
    const Pose& pose = node->DrawnPose();
    const Bounds rect = RectOf(*look);
    if (!Reaches(pose, rect, list.View())) return false;
    DrawAt(list, pose, *look, rect);
    return true;
}

void SpriteRenderer::DrawAt(DrawList& list, const Pose& pose, const Sprite& look, const Bounds& rect) {
    list.transform = pose;
    // Flips the list's copy, so the node's own pose stays as it is.
    Flip(list.transform);
    switch (drawMode) {
        case DrawMode::Stretched: return list.AddSprite(look, rect, GetPaint());
        // The last argument brings the borders from logical pixels to local units: 20 become 0.2.
        case DrawMode::Sliced: return list.AddSliced(look, rect, GetPaint(), 1 / pixelsPerUnit);
        case DrawMode::Tiled: return list.AddTiled(look, rect, GetPaint(), look.WorldSize());
    }
}

void SpriteRenderer::Flip(Pose& pose) const {
    // Negating an axis mirrors about the pivot: what lay at x = 2 is drawn where x = -2 was.
    if (flipX) pose.axes[0] = -pose.axes[0];
    if (flipY) pose.axes[1] = -pose.axes[1];
}

Pose SpriteRenderer::Flipped(Pose pose) const {
    Flip(pose);
    return pose;
}

void SpriteMask::Draw(DrawList& list) {
    list.transform = node->DrawnPose();
    list.AddSprite(*sprite, sprite->AroundPivot(sprite->WorldSize()), {});
}
