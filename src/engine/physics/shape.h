#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

/// How far shapes must reach into each other to overlap, and how closely a ray may pass and still hit.
inline constexpr float touchTolerance = 1e-4f;

/// A circle or a convex polygon of up to four corners, in world space.
struct Shape {
    enum class Form { Circle, Rectangle, Polygon };

    Form form = Form::Circle;  ///< A Rectangle is a polygon that equals its bounds.
    float radius = 0;
    Bounds bounds;
    int cornerCount = 0;
    std::array<Vec2, 4> corners;  ///< Counter-clockwise.

    static Shape Circle(Vec2 center, float radius);
    /// The corners may run either way round.
    static Shape Polygon(std::initializer_list<Vec2> corners);
    static Shape Box(Vec2 center, Vec2 size, float angle = 0);

    std::span<const Vec2> Corners() const { return {corners.data(), static_cast<size_t>(cornerCount)}; }
    /// Edges that merely touch do not overlap.
    bool Overlaps(const Shape& other) const;
};

struct Ray {
    Vec2 origin;
    Vec2 direction;  ///< A unit vector.
    float length = 0;

    struct Crossing {
        float distance = 0;
        Vec2 normal;
    };
    /// Where the ray first touches the shape: at distance 0, facing the ray, when it starts inside.
    std::optional<Crossing> Cross(const Shape& shape) const;
};

/// Cuts a simple polygon, convex or not, into triangles.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline);
