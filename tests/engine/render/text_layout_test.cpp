/*
 * Lays out text and checks its line breaks, anchoring, shrinking and tags, and the packing of
 * glyphs on pages. The line-break cases measure their box widths from sample strings with the same
 * layout code, so they don't hang on the font's exact measures. Lines are told apart by the
 * glyphs' heights, so an empty line shows in the layout's own line count alone.
 */
#include "engine/render/text_layout.h"

#include "engine/render/fonts.h"
#include "engine/render/rich_text.h"
#include "engine/render/texture.h"
#include "support/scene_test.h"

namespace {

using TextLayoutTest = SceneTest;

/// How many glyphs each line holds.
std::vector<int> LineLengths(const TextLayout& layout) {
    std::vector<int> lengths;
    for (size_t i = 0; i < layout.glyphs.size(); ++i) {
        // Index 0 has no glyph before it to compare with, and it must add the first entry before
        // back() is used. Heights of 9, 9, 4 give {2, 1}.
        if (i == 0 || layout.glyphs[i].origin.y != layout.glyphs[i - 1].origin.y) lengths.push_back(0);
        ++lengths.back();
    }
    return lengths;
}

float WidthOf(std::string_view text) { return LayOutText(text, {}).size.x; }

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderWould) {
    // Each text is wrapped to the width that widthOf takes on one line. "dig for gol" lacks room
    // for the last letter, so the whole word moves down: 6 glyphs, then 4, as spaces have none.
    const struct {
        const char *text, *widthOf;
        std::vector<int> lines;
    } cases[] = {
        {"dig for gold", "dig for gold", {10}},
        {"dig for gold", "dig for gol", {6, 4}},
        {"dig   for", "dig", {3, 3}},
        {"one\ntwo\r\nsix", "one two six", {3, 3, 3}},
        {"mmmmm", "mm", {2, 2, 1}},
        {"挖掘金矿和钻石", "挖掘金", {3, 3, 1}},
        {"挖掘金，钻石", "挖掘金", {2, 3, 1}},  // A comma never starts a line.
        {"伤害+25%", "伤害+2", {2, 4}},
        {"207(-4)(-50%)", "207(-4)(-5", {7, 6}},  // A price's discounts part between their brackets.
    };
    for (const auto& [text, widthOf, lines] : cases) {
        EXPECT_EQ(LineLengths(LayOutText(text, {}, {WidthOf(widthOf), 0})), lines) << text << " in " << widthOf;
    }
    EXPECT_EQ(LayOutText("dig for gold", {.wrap = false}, {10, 10}).lineCount, 1);
    EXPECT_EQ(LayOutText("a\n\nb", {}).lineCount, 3);
}

TEST_F(TextLayoutTest, AnchorsTextInItsBox) {
    const Vec2 box{400, 200};
    const auto start = [&](TextAnchor anchor) { return LayOutText("Gold", {.anchor = anchor}, box).glyphs[0].origin; };
    const Vec2 room = box - LayOutText("Gold", {}).size;
    EXPECT_EQ(start(TextAnchor::TopLeft).x, 0);
    EXPECT_LT(start(TextAnchor::TopLeft).y, box.y);
    // Comparing the same glyph under two anchors cancels its own offset within the text and leaves
    // the free room, or half of it for Center.
    EXPECT_LT(Distance(start(TextAnchor::TopRight) - start(TextAnchor::BottomLeft), room), 0.01f);
    EXPECT_LT(Distance(start(TextAnchor::Center) - start(TextAnchor::BottomLeft), room / 2.f), 0.01f);
}

TEST_F(TextLayoutTest, ShrinksToFitButNotBelowItsLeastSize) {
    const TextStyle style{.size = 40, .minSize = 20};
    EXPECT_EQ(LayOutText("Go", style, {200, 60}).fontSize, 40);

    const TextLayout word = LayOutText("Overcharged", style, {200, 200});
    EXPECT_EQ(word.lineCount, 1) << "a word shrinks rather than splits";
    EXPECT_LE(word.size.x, 200.01f);
    // Together with the upper bound this asks for nearly the largest size that fits, not just a
    // small enough one.
    EXPECT_GT(word.size.x, 190);

    EXPECT_FLOAT_EQ(LayOutText("far too many words for such a box", style, {100, 30}).fontSize, 20);
}

TEST_F(TextLayoutTest, TagsNestAndUnknownOnesAreText) {
    // The first </b> closes out of turn, before the colour opened inside it, and the second has
    // nothing left to close; neither shows as text. 50% of 20 is 10.
    const auto text = ParseRichText("a<b>b<color=#ff0000><size=50%>c</size>d</b></color></b>e<3<size=x>", {.size = 20});
    ASSERT_EQ(text.size(), std::string_view("abcde<3<size=x>").size());
    EXPECT_FALSE(text[0].bold);
    EXPECT_TRUE(text[1].bold && !text[1].color);
    EXPECT_TRUE(text[2].bold && text[2].size == 10 && text[2].color == Color::red);
    EXPECT_TRUE(text[3].size == 20 && text[3].color == Color::red);
    EXPECT_TRUE(!text[4].bold && !text[4].color);
    // 0xff can't begin a character, and 0xe9 0x87 is a three-byte one cut short. Each gives one
    // replacement mark, and the z after them survives.
    EXPECT_EQ(DecodeUtf8("金\xff\xe9\x87z"), U"金\ufffd\ufffdz");
}

TEST_F(TextLayoutTest, GlyphPagesGrowWithoutGlyphsOverlapping) {
    Fonts& fonts = Service<Fonts>();
    EXPECT_TRUE(fonts.HasGlyph(U'×') && fonts.HasGlyph(U'矿'));
    EXPECT_FALSE(fonts.HasGlyph(U'\U0001f600'));

    std::vector<GlyphPicture> pictures;
    for (char32_t c = U'一'; c < U'一' + 700; ++c) pictures.push_back(fonts.PictureOf(fonts.Find(c, false)));
    EXPECT_NE(pictures.front().page, pictures.back().page);
    for (const GlyphPicture& a : pictures) {
        const auto clashes = [&](const GlyphPicture& b) { return a.page == b.page && a.uv.Overlaps(b.uv); };
        // A picture overlaps itself, so a count of 1 means that no other on its page does.
        ASSERT_EQ(std::ranges::count_if(pictures, clashes), 1);
        ASSERT_TRUE(a.uv.max.x <= 1 && a.uv.max.y <= 1);
    }
}

}  // namespace
