/*
 * Maps time to progress with functions that keep no state; Eased settles both ends itself, so the
 * curves handle only what lies between.
 */
#include "engine/anim/ease.h"

#include "engine/base/math.h"

namespace {

float InBack(float t) {
    constexpr float overshoot = 1.70158f;  // A tenth of the way.
    return t * t * ((overshoot + 1) * t - overshoot);
}

/// A fall, then three hops, each half as long as the one before.
float OutBounce(float t) {
    // The fall lasts 1 and the hops 1, 0.5 and 0.25, together 2.75.
    const float time = t * 2.75f;
    if (time < 1) return time * time;
    float start = 1, half = 0.5f;
    // The bound on `half` keeps rounding near the end from adding a fourth hop.
    while (time > start + 2 * half && half > 0.125f) {
        start += 2 * half;
        half /= 2;
    }
    // A parabola that is 1 at both ends of the hop and lower by `half` squared in the middle.
    return 1 - half * half + (time - start - half) * (time - start - half);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    // OutElastic's formula gives about 1.0005 here.
    if (t >= 1) return 1;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutSine: return (1 - std::cos(t * pi)) / 2;
        case Ease::InBack: return InBack(t);
        case Ease::OutBack: return 1 - InBack(left);
        case Ease::OutElastic: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * pi / 0.3f);
        case Ease::OutBounce: return OutBounce(t);
    }
    return t;
}
