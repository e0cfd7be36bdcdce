/*
 * Blends the slopes of the four lattice points around a position, first across, then up, and maps
 * the result to [0, 1].
 */
#include "engine/base/noise.h"

#include <cstdint>

#include "engine/base/math.h"

namespace {

/// The height, at that offset from a lattice point, of the point's own slope: one of eight, chosen by a hash.
float Slope(int x, int y, Vec2 offset) {
    constexpr float diagonal = 0.70710678f;
    constexpr Vec2 gradients[] = {{1, 0},  {diagonal, diagonal},   {0, 1},  {-diagonal, diagonal},
                                  {-1, 0}, {-diagonal, -diagonal}, {0, -1}, {diagonal, -diagonal}};
    // The casts wrap negative coordinates, and unsigned products may overflow without harm.
    uint32_t hash = uint32_t(x) * 0x9e3779b1u ^ uint32_t(y) * 0x85ebca77u;
    hash = (hash ^ hash >> 15) * 0x2c1b3c6du;
    hash = (hash ^ hash >> 13) * 0x297a2d39u;
    // The top three bits give 0 to 7, one for each gradient.
    return glm::dot(gradients[hash >> 29], offset);
}

// The first and second derivatives are zero at 0 and 1, so neighbouring cells join without a
// crease. Fade(0.5) is 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

float GradientNoise(float x, float y) {
    const int left = FloorToInt(x), bottom = FloorToInt(y);
    const Vec2 inCell(x - left, y - bottom);
    const auto corner = [&](int right, int up) { return Slope(left + right, bottom + up, inCell - Vec2(right, up)); };
    const float across = Fade(inCell.x);
    const float height =
        Lerp(Lerp(corner(0, 0), corner(1, 0), across), Lerp(corner(0, 1), corner(1, 1), across), Fade(inCell.y));
    // The blend stays within this height either way, so a height of 0 gives 0.5, and the clamp
    // catches rounding.
    constexpr float greatestHeight = 0.70710678f;
    return Clamp01(0.5f + height / (2 * greatestHeight));
}
