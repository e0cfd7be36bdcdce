/*
 * Draws everything from one shared state, so the order of the calls decides what each of them
 * gets.
 */
#include "engine/base/random.h"

#include "engine/base/services.h"

namespace {

/// SplitMix64: one word of state, and any seed is a good one.
struct Generator {
    uint64_t state = 0;

    uint32_t Next() {
        uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return (z ^ (z >> 31)) >> 32;
    }
};

}  // namespace

void Random::Seed(uint64_t seed) { Service<Generator>().state = seed; }

// 24 bits fit a float exactly, and dividing by the greatest such number makes both 0 and 1
// possible.
float Random::Value() { return (Service<Generator>().Next() >> 8) / float{0xffffff}; }

float Random::Real(float min, float max) { return min + (max - min) * Value(); }

int Random::Int(int min, int max) {
    if (max <= min) return min;
    // 64 bits hold the span even from the least int to the greatest. With min 2, max 5 and a draw
    // of 2^31, 3 * 2^31 >> 32 is 1, so the result is 3.
    const uint64_t span = int64_t{max} - min;
    return static_cast<int>(min + static_cast<int64_t>(Service<Generator>().Next() * span >> 32));
}

Vec3 Random::InSquare(float width) { return {Spread(width), Spread(width), 0}; }

Vec3 Random::InCircle(float radius) {
    // The root spreads points evenly by area: a value of 0.25 gives half the radius, which
    // encloses a quarter of the disc.
    const float distance = radius * std::sqrt(Value());
    return DirectionOf(Real(0, 360)) * distance;
}
