#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

struct Glyph;

/// Where text sits in its box.
enum class TextAnchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// 0..1 from the bottom left.
inline Vec2 AnchorPoint(TextAnchor anchor) { return Vec2(int(anchor) % 3, 2 - int(anchor) / 3) / 2.f; }

struct TextStyle {
    float size = 32;    ///< The em, in the units of the box; `<size=N>` counts in the same units.
    float minSize = 0;  ///< Above zero: text that overflows its box shrinks, at most to this size.
    bool bold = false;
    bool wrap = true;       ///< Break lines at the box's width: between words, or between Chinese characters.
    float lineSpacing = 1;  ///< Multiplies the natural line height.
    TextAnchor anchor = TextAnchor::Center;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    const Glyph* glyph;  ///< Owned by `Fonts`.
    Vec2 origin;         ///< On the baseline.
    float size;
    std::optional<Color> color;  ///< Set inside `<color>`.
};

/// Text set in a box. Positions count from the box's bottom left corner, y up.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  ///< In reading order, without blanks.
    Vec2 size{0, 0};                  ///< Of the text itself, which may overflow the box.
    float fontSize = 0;               ///< After shrinking.
    int lineCount = 0;
    bool splitsWord = false;  ///< A word too long for the box was broken inside itself.
};

/// Sets UTF-8 text with `<b>`, `<size=N>`, `<size=N%>` and `<color=#rrggbb[aa] or name>` tags; any other `<` is
/// plain text. A side of the box that is zero sets no limit, and the anchor then aligns the text to that edge's line.
/// Needs no graphics device.
TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box = {0, 0});
