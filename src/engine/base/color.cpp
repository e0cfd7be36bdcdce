/*
 * Converts colours to and from hex text and blends them. Parse returns nothing for malformed text
 * instead of throwing.
 */
#include "engine/base/color.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/base/math.h"

std::optional<Color> Color::Parse(std::string_view hex) {
    if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) return {};
    uint32_t bits = 0;
    const char* end = hex.data() + hex.size();
    // Parsing has to reach the end, which rejects "#12345g". Eight digits at most always fit the
    // 32 bits.
    if (std::from_chars(hex.data() + 1, end, bits, 16).ptr != end) return {};
    // With nine characters the lowest byte is alpha: "#ff000080" gives red with an alpha of 128 /
    // 255.
    return hex.size() == 7 ? Hex(bits) : Hex(bits >> 8, (bits & 255) / 255.f);
}

std::string Color::ToHex() const {
    auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
