#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// For an anti-aliased picture of a shape, `width` pixels to a row: how far each pixel's centre lies outside the
/// shape's edge, in pixels; negative inside.
std::vector<float> SignedDistances(std::span<const uint8_t> coverage, int width);
