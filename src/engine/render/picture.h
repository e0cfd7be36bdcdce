#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

// The share is clamped to 0..1, so adding a half before truncating rounds to the nearest byte.
// NOLINTNEXTLINE(bugprone-incorrect-roundings)
inline uint8_t ToByte(float share) { return uint8_t(Clamp01(share) * 255 + 0.5f); }
inline std::array<uint8_t, 4> ToBytes(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

/// Pixels in memory, from the bottom row up: RGBA with straight alpha, or a single channel.
struct Picture {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<uint8_t> bytes;

    static Picture Blank(int width, int height, int channels = 4);
    /// Both throw on failure.
    static Picture ReadPng(const std::filesystem::path& file);
    void WritePng(const std::filesystem::path& file) const;

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint8_t* At(int x, int y) { return &bytes[(size_t(y) * width + x) * channels]; }
    const uint8_t* At(int x, int y) const { return &bytes[(size_t(y) * width + x) * channels]; }
};
