/*
 * Builds circles and small convex polygons, tests pairs for overlap, crosses them with rays and
 * cuts outlines into triangles. Polygon settles its corners counter-clockwise, and the outward
 * normals and inside tests rely on that order. Overlaps and Ray::Cross first rule out shapes by
 * their bounds, then hand on to the test for the form. A circle has no corners: its centre is that
 * of its bounds.
 */
#include "engine/physics/shape.h"

#include <limits>

namespace {

float Wedge(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// From a corner to the next, without the division of a remainder: a crowd meets thousands of edges a step.
Vec2 Edge(const Shape& polygon, int edge) {
    return polygon.corners[edge + 1 < polygon.cornerCount ? edge + 1 : 0] - polygon.corners[edge];
}

// Counter-clockwise corners have the outside on their right: a bottom edge along (1, 0) gives (0,
// -1).
Vec2 OutwardNormal(const Shape& polygon, int edge) {
    const Vec2 along = Edge(polygon, edge);
    return Normalized(Vec2(along.y, -along.x));
}

/// Whether all of `other` lies beyond one of the polygon's edges.
bool EdgeSeparates(const Shape& polygon, const Shape& other) {
    for (int edge = 0; edge < polygon.cornerCount; ++edge) {
        const Vec2 normal = OutwardNormal(polygon, edge);
        // A corner may reach in by up to the tolerance and still count as beyond, so shapes that
        // merely touch are separated.
        const auto beyond = [&](Vec2 p) { return glm::dot(normal, p - polygon.corners[edge]) > -touchTolerance; };
        // An edge without length has no side: its zero normal would put every corner beyond it and
        // separate any two polygons.
        if (normal != Vec2(0) && std::ranges::all_of(other.Corners(), beyond)) return true;
    }
    return false;
}

/// Whether the point's squared gap to the polygon, zero for a point inside, is at most `reachSquared`: decided at the
/// first edge in reach.
bool WithinReach(const Shape& polygon, Vec2 point, float reachSquared) {
    if (polygon.form == Shape::Form::Rectangle) {
        const Vec2 gap = point - glm::clamp(point, polygon.bounds.min, polygon.bounds.max);
        return glm::dot(gap, gap) <= reachSquared;
    }
    float nearest = std::numeric_limits<float>::max();
    bool inside = true;
    for (int edge = 0; edge < polygon.cornerCount; ++edge) {
        const Vec2 along = Edge(polygon, edge);
        const Vec2 toPoint = point - polygon.corners[edge];
        const Vec2 gap = toPoint - along * InverseLerp(0, glm::dot(along, along), glm::dot(toPoint, along));
        const float squared = glm::dot(gap, gap);
        if (squared <= reachSquared) return true;
        nearest = std::min(nearest, squared);
        inside &= Wedge(along, toPoint) > 0;
    }
    return (inside ? 0 : nearest) <= reachSquared;
}

bool CircleOverlaps(const Shape& circle, const Shape& other) {
    const Vec2 center = circle.bounds.Center();
    const Vec2 between = other.bounds.Center() - center;
    // Circles of radius 1 and 0.5 overlap while their centres are at most 1.4999 apart; a
    // polygon's radius is 0. Without the floor at zero, a point query would get a negative reach,
    // whose square is positive.
    const float reach = std::max(circle.radius + other.radius - touchTolerance, 0.f);
    if (other.form != Shape::Form::Circle) return WithinReach(other, center, reach * reach);
    return glm::dot(between, between) <= reach * reach;
}

std::optional<Ray::Crossing> CrossCircle(const Ray& ray, const Shape& circle) {
    const Vec2 toCenter = circle.bounds.Center() - ray.origin;
    if (Length(toCenter) <= circle.radius) return Ray::Crossing{0, -ray.direction};
    // With the centre at (5, 3), radius 5 and a ray from the origin along (1, 0), the centre lies
    // 3 aside, half the chord is 4 and the hit comes at 5 - 4 = 1.
    const float aside = Wedge(ray.direction, toCenter);
    if (std::abs(aside) > circle.radius) return {};
    const float halfChord = std::sqrt(circle.radius * circle.radius - aside * aside);
    const float distance = glm::dot(ray.direction, toCenter) - halfChord;
    if (distance < 0 || distance > ray.length) return {};
    return Ray::Crossing{distance, Normalized(ray.direction * distance - toCenter)};
}

// Clips the ray against one edge after another: it is inside from the last edge it enters through
// to the first it leaves through. When it starts inside, no entry lies ahead and the initial one
// stands.
std::optional<Ray::Crossing> CrossPolygon(const Ray& ray, const Shape& polygon) {
    Ray::Crossing entry{0, -ray.direction};
    float exit = ray.length;
    for (int edge = 0; edge < polygon.cornerCount; ++edge) {
        const Vec2 normal = OutwardNormal(polygon, edge);
        if (normal == Vec2(0)) return {};
        const float height = glm::dot(normal, ray.origin - polygon.corners[edge]);
        const float climb = glm::dot(normal, ray.direction);
        if (std::abs(climb) < 1e-6f) {
            if (height > touchTolerance) return {};
        } else if (climb > 0) {
            exit = std::min(exit, -height / climb);
        } else if (-height / climb > entry.distance) {
            entry = {-height / climb, normal};
        }
    }
    if (entry.distance > exit + touchTolerance) return {};
    return entry;
}

// The tip must not turn right, and no other corner may lie in the triangle or on its border.
// Corners are compared by position, so a repeated one does not block its twin.
bool IsEar(const std::array<Vec2, 3>& ear, std::span<const Vec2> outline) {
    const auto [a, b, c] = ear;
    return Wedge(b - a, c - b) >= 0 && std::ranges::none_of(outline, [&](Vec2 p) {
               // The analyzer loses the outline's length between Triangulate's two loops, and thinks a corner may be
               // unset. NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
               return p != a && p != b && p != c && Wedge(b - a, p - a) >= 0 && Wedge(c - b, p - b) >= 0 &&
                      Wedge(a - c, p - c) >= 0;
           });
}

}  // namespace

Shape Shape::Circle(Vec2 center, float radius) {
    return {.radius = std::abs(radius), .bounds = Bounds::Around(center, Vec2(2 * std::abs(radius)))};
}

// Needs three or four corners in convex order: the first two edges alone decide which way round
// they run.
Shape Shape::Polygon(std::initializer_list<Vec2> corners) {
    Shape shape{.form = Form::Polygon, .bounds = {*corners.begin(), *corners.begin()}};
    for (Vec2 corner : corners) {
        shape.corners[shape.cornerCount++] = corner;
        shape.bounds = {glm::min(shape.bounds.min, corner), glm::max(shape.bounds.max, corner)};
    }
    const Vec2 first = shape.corners[1] - shape.corners[0], second = shape.corners[2] - shape.corners[1];
    if (Wedge(first, second) < 0) std::reverse(shape.corners.begin(), shape.corners.begin() + shape.cornerCount);
    if (shape.cornerCount == 4 && first.y == 0 && second.x == 0) shape.form = Form::Rectangle;
    return shape;
}

Shape Shape::Box(Vec2 center, Vec2 size, float angle) {
    const Vec2 right = DirectionOf(angle);
    const Vec2 x = right * size.x * 0.5f, y = Vec2(-right.y, right.x) * size.y * 0.5f;
    return Polygon({center - x - y, center + x - y, center + x + y, center - x + y});
}

bool Shape::Overlaps(const Shape& other) const {
    // For two Rectangles this is the whole answer; for one, it covers the axes whose edges are
    // skipped below.
    if (!bounds.Overlaps({other.bounds.min + touchTolerance, other.bounds.max - touchTolerance})) return false;
    if (form == Form::Circle) return CircleOverlaps(*this, other);
    if (other.form == Form::Circle) return CircleOverlaps(other, *this);
    return (form == Form::Rectangle || !EdgeSeparates(*this, other)) &&
           (other.form == Form::Rectangle || !EdgeSeparates(other, *this));
}

std::optional<Ray::Crossing> Ray::Cross(const Shape& shape) const {
    const Vec2 halfSize = shape.bounds.Size() * 0.5f;
    // Half the width of the bounds across the ray: 1 for bounds of 4 by 2 and a ray along x.
    const float halfWidth = std::abs(direction.y) * halfSize.x + std::abs(direction.x) * halfSize.y;
    if (std::abs(Wedge(direction, shape.bounds.Center() - origin)) > halfWidth + touchTolerance) return {};
    return shape.form == Shape::Form::Circle ? CrossCircle(*this, shape) : CrossPolygon(*this, shape);
}

std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Wedge(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);

    std::vector<std::array<Vec2, 3>> triangles;
    // A cut may turn its neighbours into ears, so the search starts over. It ends when two corners
    // are left, or when a whole round finds no ear, as can happen if the outline crosses itself;
    // the triangles cut so far are returned.
    for (size_t tip = 0; outline.size() >= 3 && tip < outline.size();) {
        const size_t count = outline.size();
        const std::array ear{outline[(tip + count - 1) % count], outline[tip], outline[(tip + 1) % count]};
        if (IsEar(ear, outline)) {
            triangles.push_back(ear);
            outline.erase(outline.begin() + tip);
            tip = 0;
        } else {
            ++tip;
        }
    }
    return triangles;
}
