#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Vectors start at zero and quaternions at identity. A Vec3 converts to a Vec2 by dropping z.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr float pi = 3.14159265358979f;
inline constexpr float degreesPerRadian = 180 / pi;
inline constexpr float radiansPerDegree = pi / 180;

namespace Axis {
inline constexpr Vec3 up{0, 1, 0}, down{0, -1, 0}, right{1, 0, 0}, left{-1, 0, 0}, forward{0, 0, 1};
}

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
/// 1 for zero and above, else -1.
inline float Sign(float value) { return value >= 0 ? 1.f : -1.f; }

/// These saturate at the limits of int and give 0 for NaN. Rounding takes an exact half to the even neighbour.
int TruncateToInt(double value);
inline int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

/// Blends from a to b; t is clamped to [0, 1].
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * Clamp01(t); }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
/// Where `value` lies between a and b, in [0, 1]; 0 when they are equal.
inline float InverseLerp(float a, float b, float value) { return a == b ? 0 : Clamp01((value - a) / (b - a)); }

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float Distance(Vec2 a, Vec2 b) { return Length(a - b); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

/// The unit vector along v, or zero when v is no longer than 1e-5.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec<N, float>(0);
}

/// Steps toward the target by at most `reach`, never past it.
float MoveTowards(float from, float target, float reach);
Vec3 MoveTowards(Vec3 from, Vec3 target, float reach);

// Angles are degrees, counter-clockwise from the x axis.
inline float AngleOf(Vec2 direction) { return std::atan2(direction.y, direction.x) * degreesPerRadian; }
inline Vec3 DirectionOf(float angle) {
    return {std::cos(angle * radiansPerDegree), std::sin(angle * radiansPerDegree), 0};
}
/// The shortest signed turn from one angle to another, in [-180, 180].
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.f); }
/// v turned a quarter counter-clockwise in the screen plane.
inline Vec3 Perpendicular(Vec3 v) { return {-v.y, v.x, 0}; }
inline Quat RotationZ(float angle) { return glm::angleAxis(angle * radiansPerDegree, Axis::forward); }
/// Turns about z, then x, then y.
Quat Euler(Vec3 angles);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }

/// An axis-aligned rectangle.
struct Bounds {
    Vec2 min, max;

    static Bounds Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// Wholly inside, edges included.
    bool Contains(const Bounds& b) const { return Contains(b.min) && Contains(b.max); }
    /// Edges that merely touch do not overlap.
    bool Overlaps(const Bounds& b) const {
        return min.x < b.max.x && b.min.x < max.x && min.y < b.max.y && b.min.y < max.y;
    }
};

/// A placement in space: the images of the three unit axes, and of the origin.
struct Pose {
    glm::mat3 axes{1};
    Vec3 origin;

    Vec3 Point(Vec3 local) const { return origin + axes * local; }
    /// The same, seen flat.
    Vec2 Flat(Vec2 local) const { return Vec2(origin) + Vec2(axes[0]) * local.x + Vec2(axes[1]) * local.y; }
};
