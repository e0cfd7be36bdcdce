#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

/// A band along a path, whose width and colour run evenly from its start to its end. Widths are in world units
/// whatever the node's scale, and both colours are multiplied by `color`.
class RibbonRenderer : public Renderer {
public:
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    Ref<Sprite> sprite;    ///< Laid along the band from left to right; without one the band is solid.
    float tileLength = 0;  ///< Above zero, the sprite repeats every so many units instead of stretching.

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color both) { startColor = endColor = both; }

protected:
    void DrawPath(DrawList& list, std::vector<Vec2> path, bool closed) const;
};

class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vec3> points;
    bool worldSpace = false;  ///< Otherwise the points are local.
    bool loop = false;

    /// Lengthens the line as needed.
    void SetPoint(int index, Vec3 point);

    bool MayShowIn(const Bounds&) override { return points.size() > 1; }
    void Draw(DrawList& list) override;
};
