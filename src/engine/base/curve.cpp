/*
 * Evaluates keyed curves and colour gradients. A curve is a cubic between neighbouring keys whose
 * tangents come from the slopes around each key; a gradient blends linearly. Both expect keys in
 * order of time.
 */
#include "engine/base/curve.h"

static float Slope(Vec2 from, Vec2 to) { return to.x > from.x ? (to.y - from.y) / (to.x - from.x) : 0; }

/// The harmonic mean of the slopes on both sides of a key, and flat at a peak, which rules out overshoot.
static float TangentAt(const std::vector<Vec2>& keys, size_t i) {
    if (i == 0) return Slope(keys[0], keys[1]);
    const float before = Slope(keys[i - 1], keys[i]);
    if (i + 1 == keys.size()) return before;
    const float after = Slope(keys[i], keys[i + 1]);
    // Slopes of 1 and 3 give 1.5, nearer to the gentler one. Opposite signs or a flat side give 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that a NaN time also ends here and not in the search below.
    if (!(time > keys.front().x)) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;

    // The returns above leave at least two keys and a time before the last one, so the search
    // ends, and a.x <= time < b.x keeps the span above 0.
    size_t next = 1;
    while (keys[next].x <= time) ++next;
    const Vec2 a = keys[next - 1], b = keys[next];
    const float span = b.x - a.x, t = (time - a.x) / span, rest = 1 - t;
    const float leaving = TangentAt(keys, next - 1) * span, arriving = TangentAt(keys, next) * span;
    return a.y + (b.y - a.y) * t * t * (3 - 2 * t) + (leaving * rest - arriving * t) * t * rest;
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::white;
    for (size_t next = 1; next < keys.size(); ++next) {
        const Key &a = keys[next - 1], &b = keys[next];
        if (time < b.time) return Lerp(a.color, b.color, InverseLerp(a.time, b.time, time));
    }
    return keys.back().color;
}
