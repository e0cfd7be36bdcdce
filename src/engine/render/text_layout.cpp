/*
 * Breaks styled text into lines and places its glyphs in a box. LayOutText parses the text and
 * finds a glyph for each character, then has BreakLines divide the letters, at ever smaller scales
 * until Fits agrees or the least scale is reached; Place then turns the chosen lines into
 * positions. Letters keep their unscaled sizes throughout, and the scale is applied in Place.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/services.h"
#include "engine/render/fonts.h"
#include "engine/render/rich_text.h"

namespace {

constexpr float shrinkStep = 0.96f;
constexpr float slack = 0.01f;  // Text fits a box of its own measured size, whatever the rounding.

bool IsBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\n' || c == U'\u3000'; }
bool IsIdeographic(char32_t c) { return c >= 0x2e80; }

bool CanBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view neverFirst = U"，。、！？：；）》」』】”’…％,.!?:;)%", neverLast = U"（《「『【“‘(+";
    // Comes first so that blanks stay at the end of the line before them: a break falls after the
    // last blank of a row.
    if (IsBlank(after)) return false;
    if (IsBlank(before)) return true;
    if (neverFirst.find(after) != neverFirst.npos || neverLast.find(before) != neverLast.npos) return false;
    // Brackets in a row, as in a price with its discounts, 207(-4)(-50%), part between them.
    if (before == ')' && after == '(') return true;
    // A hyphen parts words but not numbers: "well-known" may break after it, "3-4" may not.
    return IsIdeographic(before) || IsIdeographic(after) || (before == '-' && after >= 'A');
}

struct Letter : StyledCharacter {
    const Glyph* glyph;

    float Advance() const { return code == '\n' ? 0 : glyph->advance * size; }
};

/// Measured at the text's own size, before any shrinking.
struct Line {
    std::span<const Letter> letters;
    float width = 0;
    float em = 0;
};

struct Paragraph {
    std::vector<Line> lines;
    Vec2 size{0, 0};
    bool splitsWord = false;
};

/// How many letters go on the line: up to a line feed, or the last break that fits, or else as many as fit.
size_t LineLength(std::span<const Letter> rest, float maxWidth, bool& splitsWord) {
    // Zero means that no break has been found, as a break cannot come before the first letter.
    size_t lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i].code == '\n') return i + 1;
        if (i > 0 && CanBreakBetween(rest[i - 1].code, rest[i].code)) lastBreak = i;
        width += rest[i].Advance();
        // Blanks may overhang, since Measure trims them. The first letter is taken however wide it
        // is, so BreakLines moves on with each call.
        if (width <= maxWidth + slack || i == 0 || IsBlank(rest[i].code)) continue;
        splitsWord |= lastBreak == 0;
        // With letters one unit wide and room for 4, "ab cd" overflows at d and breaks before c,
        // giving 3; "abcde" has no break and is split after 4.
        return lastBreak ? lastBreak : i;
    }
    return rest.size();
}

Line Measure(std::span<const Letter> letters) {
    Line line;
    // Taken before the blanks are trimmed, so that a line holding just a line feed keeps its
    // height.
    for (const Letter& letter : letters) line.em = std::max(line.em, letter.size);
    while (!letters.empty() && IsBlank(letters.back().code)) letters = letters.first(letters.size() - 1);
    for (const Letter& letter : letters) line.width += letter.Advance();
    line.letters = letters;
    return line;
}

Paragraph BreakLines(std::span<const Letter> rest, const TextStyle& style, float boxWidth) {
    Paragraph paragraph;
    const float maxWidth = style.wrap && boxWidth > 0 ? boxWidth : INFINITY;
    while (!rest.empty()) {
        const size_t length = LineLength(rest, maxWidth, paragraph.splitsWord);
        const Line& line = paragraph.lines.emplace_back(Measure(rest.first(length)));
        rest = rest.subspan(length);
        paragraph.size.x = std::max(paragraph.size.x, line.width);
        // `rest` has already moved past this line, so the last line is counted without the extra
        // spacing.
        paragraph.size.y += line.em * Fonts::lineHeight * (rest.empty() ? 1 : style.lineSpacing);
    }
    return paragraph;
}

bool Fits(const Paragraph& paragraph, Vec2 box) {
    // A split word counts as not fitting, so shrinking is tried before a word is left broken. A
    // box side of zero or less sets no limit.
    return !paragraph.splitsWord && (box.x <= 0 || paragraph.size.x <= box.x + slack) &&
           (box.y <= 0 || paragraph.size.y <= box.y + slack);
}

TextLayout Place(const Paragraph& paragraph, const TextStyle& style, Vec2 box, float scale) {
    TextLayout layout{
        {}, paragraph.size * scale, style.size * scale, int(paragraph.lines.size()), paragraph.splitsWord};
    const Vec2 anchor = AnchorPoint(style.anchor);
    // Measured up from the box's bottom: text 40 high in a box of 100, anchored at 0.5, has its
    // top at 40 + 60 * 0.5 = 70.
    float top = layout.size.y + (box.y - layout.size.y) * anchor.y;
    for (const Line& line : paragraph.lines) {
        Vec2 pen{(box.x - line.width * scale) * anchor.x, top - line.em * scale * Fonts::ascent};
        for (const Letter& letter : line.letters) {
            if (!IsBlank(letter.code)) layout.glyphs.push_back({letter.glyph, pen, letter.size * scale, letter.color});
            pen.x += letter.Advance() * scale;
        }
        top -= line.em * scale * Fonts::lineHeight * style.lineSpacing;
    }
    return layout;
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    Fonts& fonts = Service<Fonts>();
    std::vector<Letter> letters;
    for (const StyledCharacter& c : ParseRichText(text, {.size = style.size, .bold = style.bold}))
        letters.push_back({c, &fonts.Find(c.code == '\t' ? ' ' : c.code, c.bold)});

    // Smaller text in this box is the same as this text in a larger box.
    const float minScale = style.minSize > 0 ? std::min(style.minSize / style.size, 1.0f) : 1;
    // The scales run 1, 0.96, 0.9216 and so on; the `max` makes the last one land exactly on the
    // limit, where the layout is accepted even if it does not fit.
    for (float scale = 1;; scale = std::max(scale * shrinkStep, minScale)) {
        const Paragraph paragraph = BreakLines(letters, style, box.x / scale);
        if (scale <= minScale || Fits(paragraph, box / scale)) return Place(paragraph, style, box, scale);
    }
}
