/*
 * Converts, steps and turns values, with the edge cases of NaN, overflow and zero distance settled
 * here.
 */
#include "engine/base/math.h"

#include <limits>

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // NaN would pass through the clamp, and casting it to int is undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float MoveTowards(float from, float target, float reach) {
    return std::abs(target - from) <= reach ? target : from + Sign(target - from) * reach;
}

Vec3 MoveTowards(Vec3 from, Vec3 target, float reach) {
    const float distance = Distance(from, target);
    // The zero test keeps a negative reach from dividing by zero.
    return distance <= reach || distance == 0 ? target : from + (target - from) / distance * reach;
}

Quat Euler(Vec3 angles) {
    const Vec3 radians = angles * radiansPerDegree;
    // The rightmost factor turns a vector first.
    return glm::angleAxis(radians.y, Axis::up) * glm::angleAxis(radians.x, Axis::right) * RotationZ(angles.z);
}
