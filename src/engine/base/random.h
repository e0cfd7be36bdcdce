#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/math.h"

/// The launch's one random source. The same seed gives the same draws on every machine.
namespace Random {

void Seed(uint64_t seed);

/// Uniform in [0, 1].
float Value();
/// Uniform in [min, max].
float Real(float min, float max);
/// Uniform in [min, max); min when that is empty.
int Int(int min, int max);
inline bool Chance(float probability) { return Value() < probability; }
/// Uniform in [-width / 2, width / 2].
inline float Spread(float width) { return (Value() - 0.5f) * width; }
/// A point of the square of that width around the origin, at z = 0.
Vec3 InSquare(float width);
/// A point of the disc of that radius around the origin, at z = 0.
Vec3 InCircle(float radius);

/// One of the items; throws when there is none.
template <class List>
decltype(auto) Pick(List& items) {
    return items.at(Int(0, std::ssize(items)));
}

}  // namespace Random
