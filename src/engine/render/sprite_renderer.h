#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

/// Draws a sprite with its pivot on the node.
class SpriteRenderer : public Renderer {
public:
    /// How the sprite fills `size`.
    enum class DrawMode { Stretched, Sliced, Tiled };

    Ref<Sprite> sprite;
    bool flipX = false;
    bool flipY = false;
    Vec2 size;  ///< In local units; a zero stands for the sprite's own width or height.
    DrawMode drawMode = DrawMode::Stretched;

    /// The box around it in the world; a point without a sprite.
    Bounds WorldBounds() const;

    bool MayShowIn(const Bounds& view) override;
    void Draw(DrawList& list) override;
    bool DrawIfShown(DrawList& list) override;

private:
    // Culling reads and writes nothing past the first three cache lines, the lines that drawing fetches ahead. Drawn
    // as soon as it is culled, it draws with the sprite, rectangle and pose that culling found.

    /// Before flipping.
    Bounds LocalRect() const { return RectOf(*sprite); }
    Bounds RectOf(const Sprite& look) const {
        const Vec2 own = look.WorldSize();
        return look.AroundPivot({size.x == 0 ? own.x : size.x, size.y == 0 ? own.y : size.y});
    }
    /// Whether the rectangle, flipped, may show in that pose: a flipped pose encloses the mirrored rectangle, to the
    /// bit, and nothing need be copied.
    bool Reaches(const Pose& pose, Bounds rect, const Bounds& view) const {
        if (flipX) rect = {{-rect.max.x, rect.min.y}, {-rect.min.x, rect.max.y}};
        if (flipY) rect = {{rect.min.x, -rect.max.y}, {rect.max.x, -rect.min.y}};
        return Enclose(pose, rect).Overlaps(view);
    }
    void DrawAt(DrawList& list, const Pose& pose, const Sprite& look, const Bounds& rect);
    void Flip(Pose& pose) const;
    Pose Flipped(Pose pose) const;
};

/// Marks out where its sprite is at least half opaque, for the renderers whose `mask` is Inside or Outside.
/// It is not seen itself, and all masks in a camera's layers act together, whatever their order.
class SpriteMask : public Renderer {
public:
    Ref<Sprite> sprite;

    SpriteMask() { mask = Masking::Write; }

    bool MayShowIn(const Bounds&) override { return bool(sprite); }
    void Draw(DrawList& list) override;
};
