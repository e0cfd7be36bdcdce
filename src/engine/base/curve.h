#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

class Data;

/// A smooth function through (time, value) keys that never overshoots them and is constant outside them. Two keys
/// make a straight line; no keys give 0. In data: [[0, 0], [0.7, 1], [1, 0]], or one number for a constant.
struct Curve {
    std::vector<Vec2> keys;

    float Evaluate(float time) const;
};

/// Colours blended linearly between keys, constant outside them; white without keys.
/// In data: [[0, "#ffffff"], [1, "#ff000000"]], a plain list of evenly spaced colours, or one colour.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;

    Color Evaluate(float time) const;
};

void ReadData(const Data& data, Curve& curve);
void ReadData(const Data& data, Gradient& gradient);
