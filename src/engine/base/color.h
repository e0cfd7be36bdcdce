#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Red, green, blue and straight alpha, each in [0, 1]. In data: "#rrggbb", "#rrggbbaa" or [r, g, b, a].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    static std::optional<Color> Parse(std::string_view hex);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    bool operator==(const Color&) const = default;
    /// "#rrggbbaa"
    std::string ToHex() const;

    static const Color white, black, grey, clear, red, green, blue, yellow;
};

inline constexpr Color Color::white{1, 1, 1}, Color::black{0, 0, 0}, Color::grey{0.5f, 0.5f, 0.5f},
    Color::clear{0, 0, 0, 0}, Color::red{1, 0, 0}, Color::green{0, 1, 0}, Color::blue{0, 0, 1},
    Color::yellow{1, 235 / 255.f, 4 / 255.f};

/// Blends from a to b; t is clamped to [0, 1].
Color Lerp(Color a, Color b, float t);
