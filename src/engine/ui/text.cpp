/*
 * Sets words in the node's rectangle and draws them. Layout is the one way to the glyphs: it keeps
 * the last result with the settings that made it, so measuring, growing and drawing share one
 * layout until something changes.
 */
#include "engine/ui/text.h"

#include <cctype>

#include "engine/render/draw_list.h"
#include "engine/render/rich_text.h"

COMPONENT(Text, Graphic, FIELDS(text, size, align, bold, wrap, asWords, grow, lineSpacing, outline, visibleGlyphs));

Text::Text() { catchesPointer = false; }

std::string Text::Shown() const { return WithoutTags(asWords ? KeyAsWords(text) : text); }

const TextLayout& Text::Layout() {
    const TextStyle style{.size = std::max(size, smallestSize),
                          .minSize = smallestSize,
                          .bold = bold,
                          .wrap = wrap,
                          .lineSpacing = lineSpacing,
                          .anchor = align};
    const Vec2 box = Box();
    // Each input of LayOutText must be compared here, or a change to it would go on showing the
    // old layout.
    if (text != setting.text || style != setting.style || box != setting.box || asWords != setting.asWords) {
        setting = {text, style, box, asWords};
        layout = LayOutText(asWords ? KeyAsWords(text) : text, style, box);
    }
    return layout;
}

bool Text::Overflows() {
    constexpr float tolerance = 0.5f;
    // Layout() also refreshes the member that the next line reads.
    const Vec2 excess = Layout().size - AreaOf(*node).Size();
    return !layout.glyphs.empty() && std::max(excess.x, excess.y) > tolerance;
}

void Text::Arrange() {
    if (grow == Grow::None) return;
    Vec2 grown = Rect().Size();
    // Box gives zero along this axis, so the new size does not change the layout's input and the
    // text is not set again because of it.
    grown[GrowingAxis()] = Layout().size[GrowingAxis()];
    Rect().SetSize(grown);
}

void Text::Draw(DrawList& list, const Appearance& inherited) {
    const Bounds area = AreaOf(*node);
    Vec2 corner = area.min;
    if (grow != Grow::None) {
        // Along the open axis the words are aligned to a line, not to the rectangle.
        const int place = static_cast<int>(align);
        // Relies on the anchors being numbered row by row from the top left: 5 gives column 2 and
        // row 1, so the share is (1, 0.5).
        const Vec2 share(place % 3 * 0.5f, 1 - place / 3 * 0.5f);
        corner[GrowingAxis()] += (area.Size() * share)[GrowingAxis()];
    }
    TextPaint paint{.color = ShownColor(inherited), .outline = outline};
    if (visibleGlyphs >= 0) paint.glyphLimit = visibleGlyphs;
    list.AddText(Layout(), corner, paint);
}

Vec2 Text::Box() const {
    Vec2 box = AreaOf(*node).Size();
    if (grow != Grow::None) box[GrowingAxis()] = 0;
    return box;
}

// "max_hpBar" becomes "Max Hp Bar". A run of capitals is not split, because a space needs a small
// letter before the capital.
std::string KeyAsWords(std::string_view text) {
    std::string words;
    bool inTag = false;
    // Unsigned, since std::islower and its kin are undefined for negative values.
    unsigned char previous = 0;
    for (const unsigned char letter : text) {
        inTag |= letter == '<';
        // Tag letters leave `previous` alone, so "<b>egg" still gets its capital: "<b>Egg".
        if (inTag) {
            words += letter;
            inTag = letter != '>';
            continue;
        }
        if (std::islower(previous) && std::isupper(letter)) words += ' ';
        words += letter == '_' ? ' ' : previous == 0 || previous == '_' ? std::toupper(letter) : letter;
        previous = letter;
    }
    return words;
}
