#include "engine/render/sprite_renderer.h"

COMPONENT(SpriteRenderer, Renderer, FIELDS(sprite, flipX, flipY, size, drawMode));
COMPONENT(SpriteMask, Renderer, FIELDS(sprite));

Bounds SpriteRenderer::WorldBounds() const {
    return Enclose(Flipped(node->WorldPose()), sprite ? LocalRect() : Bounds());
}

bool SpriteRenderer::MayShowIn(const Bounds& view) {
    if (!sprite) return false;
    const Pose& pose = node->DrawnPose();
    if (flipX || flipY) return Enclose(Flipped(pose), LocalRect()).Overlaps(view);
    return Enclose(pose, LocalRect()).Overlaps(view);
}

void SpriteRenderer::Draw(DrawList& list) {
    list.transform = node->DrawnPose();
    Flip(list.transform);
    switch (drawMode) {
        case DrawMode::Stretched: return list.AddSprite(*sprite, LocalRect(), GetPaint());
        case DrawMode::Sliced: return list.AddSliced(*sprite, LocalRect(), GetPaint(), 1 / pixelsPerUnit);
        case DrawMode::Tiled: return list.AddTiled(*sprite, LocalRect(), GetPaint(), sprite->WorldSize());
    }
}

Bounds SpriteRenderer::LocalRect() const {
    const Vec2 own = sprite->WorldSize();
    return sprite->AroundPivot({size.x == 0 ? own.x : size.x, size.y == 0 ? own.y : size.y});
}

void SpriteRenderer::Flip(Pose& pose) const {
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
