#pragma once

#include "engine/assets/resources.h"

class Texture;

/// Logical pixels in one world unit.
inline constexpr float pixelsPerUnit = 100;

/// A rectangle of a texture. Its logical size, which the game computes with, is apart from the number of texels that it
/// was baked at. Load one by "sheet/name", or cut one out with Texture::MakeSprite.
class Sprite : public Resource {
public:
    Texture* texture = nullptr;  ///< Outlives the sprite.
    Bounds uv;                   ///< 0..1 from the texture's bottom left.
    Vec2 size;                   ///< In logical pixels.
    Vec2 pivot{0.5f};            ///< 0..1 from the bottom left.
    Vec2 borderMin, borderMax;   ///< Nine-slice borders in logical pixels: left and bottom, right and top.

    static std::unique_ptr<Sprite> FromPath(std::string_view path);

    Vec2 WorldSize() const { return size / pixelsPerUnit; }
    /// The rectangle of that size with the pivot at the origin.
    Bounds AroundPivot(Vec2 extent) const { return {-pivot * extent, (1.f - pivot) * extent}; }
    bool HasBorders() const { return borderMin != Vec2() || borderMax != Vec2(); }
};
