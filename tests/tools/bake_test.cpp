/*
 * Bakes small sets of sources and checks what comes out: sprite pages and their index, sounds,
 * scores and error messages. Each test fills a Bakery of its own, and an empty result from Bake
 * means that it went well. Sprites are checked through Texel, which looks up their place in the
 * index and decodes the page.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <sstream>

#include "engine/audio/ogg_reader.h"
#include "support/bakery.h"

namespace {

namespace fs = std::filesystem;

/// The colour, as 0xRRGGBBAA, at an offset from the top left texel of a sprite.
uint32_t Texel(const Bakery& bakery, const std::string& sprite, int dx, int dy) {
    const std::string index = bakery.ReadBaked("sprites.txt");
    std::string page;
    int x = 0, y = 0, width = 0, height = 0;
    // The space after the name keeps a sprite from matching a longer name that starts the same
    // way. Only the page and the position are read; the other fields of the line are left.
    std::istringstream(index.substr(index.find(sprite + " ") + sprite.size())) >> page >> x >> y;
    // The 4 asks for RGBA whatever the file holds, which the four bytes per texel below rely on.
    stbi_uc* pixels = stbi_load((bakery.Baked() / page).c_str(), &width, &height, nullptr, 4);
    // Offsets may be negative or pass the sprite's size, to look into its margin. On a page 64
    // wide, a sprite at (8, 8) with offset (-4, 19) gives texel 27 * 64 + 4 = 1732.
    const stbi_uc* texel = pixels + 4 * ptrdiff_t((y + dy) * width + x + dx);
    const uint32_t colour = uint32_t(texel[0]) << 24 | texel[1] << 16 | texel[2] << 8 | texel[3];
    stbi_image_free(pixels);
    return colour;
}

TEST(Bake, SheetBecomesSpritesWithPivotsSlicesAndPalettes) {
    Bakery bakery;
    bakery.Write("art/common.svg", R"svg(<svg><defs><style>.half { opacity: .5 }</style></defs></svg>)svg");
    bakery.Write("art/deep/set.svg", R"svg(<svg data-scale="0.5" data-density="2">
        <defs><rect id="body" width="8" height="8" fill="var(--skin)"/></defs>
        <metadata><palette id="a" skin="#ff0000"/><palette id="b" skin="#0000ff"/></metadata>
        <symbol id="tile" viewBox="0 0 8 8" data-palettes="a b" data-tile="true"><use href="#body"/></symbol>
        <symbol id="pane" viewBox="-10 -30 40 40" data-slice="2 4 6 8"/>
        <symbol id="veil" viewBox="0 0 4 4"><rect class="half" width="4" height="4" fill="#fff"/></symbol>
    </svg>)svg");
    ASSERT_EQ(bakery.Bake(), "");

    // This is the pane. Its 40 units give 80 texels at density 2 and a size of 20 at scale 0.5.
    // The origin lies 10 of 40 from the left and 30 of 40 from the top, so the pivot is 0.25 from
    // the left and 0.25 from the bottom. The slice 2 4 6 8 is halved, and its second and fourth
    // numbers change places.
    EXPECT_NE(bakery.ReadBaked("sprites.txt").find(" 80 80 20 20 0.25 0.25 1 4 3 2\n"), std::string::npos);
    EXPECT_EQ(Texel(bakery, "deep/set/tile_a", 0, 0), 0xff0000ff);
    // The tile is 16 texels wide and high, so this point lies 4 to the left of it and 4 below its
    // last row.
    EXPECT_EQ(Texel(bakery, "deep/set/tile_b", -4, 19), 0x0000ffff) << "a tile's edges are extruded";
    // Premultiplied, the half-opaque white would read 0x80808080.
    EXPECT_EQ(Texel(bakery, "deep/set/veil", 0, 0), 0xffffff80) << "alpha is straight";
    EXPECT_EQ(Texel(bakery, "deep/set/veil", -1, 0), 0);
}

TEST(Bake, OnlyWhatChangedIsTouchedAndNothingStaleIsLeft) {
    Bakery bakery;
    // In the second bake one sound stays the same, one grows, one loses its line and one loses
    // only its baked file.
    bakery.Write("sounds.txt", "same 0 .1 sine 440\nlonger 0 .01=.1 sine 440\ngone 0 .1 saw 440\nlost 0 .1 saw 99\n");
    bakery.Write("art/gone.svg", R"(<svg><symbol id="a" viewBox="0 0 1 1"/></svg>)");
    ASSERT_EQ(bakery.Bake(), "");
    const fs::file_time_type longAgo = fs::file_time_type::clock::now() - std::chrono::hours(9);
    // Dated back nine hours, the file would show a recent time if the second bake wrote it again.
    fs::last_write_time(bakery.Baked() / "same.ogg", longAgo);

    // The unchanged sound also moves to another line, which must not count as a change.
    bakery.Write("sounds.txt", "# moved\nlonger 0 .01=.5 sine 440\nsame 0 .1 sine 440\nlost 0 .1 saw 99\n");
    fs::remove(bakery.Assets() / "art/gone.svg");
    fs::remove(bakery.Baked() / "lost.ogg");
    ASSERT_EQ(bakery.Bake(), "");

    EXPECT_LT(fs::last_write_time(bakery.Baked() / "same.ogg"), longAgo + std::chrono::hours(1));
    // Half a second at 48000 frames a second; the old length of .1 would give about 4800.
    EXPECT_NEAR(OggReader(bakery.Baked() / "longer.ogg").Frames(), 24000, 500);
    EXPECT_TRUE(fs::exists(bakery.Baked() / "lost.ogg"));
    EXPECT_FALSE(fs::exists(bakery.Baked() / "gone.ogg"));
    EXPECT_EQ(bakery.ReadBaked("sprites.txt"), "");
}

TEST(Bake, ScoreLastsExactlyItsBarsEvenWhenItEndsOnARest) {
    Bakery bakery;
    bakery.Write("Music/tune.abc", "X:1\nM:4/4\nL:1/4\nQ:1/4=150\nK:C\nCDEF|G2z2|\n");
    ASSERT_EQ(bakery.Bake(), "");
    const OggReader tune(bakery.Baked() / "Music/tune.ogg");
    // Two bars of four beats at 150 a minute last 3.2 seconds, of which the closing rest fills the
    // last two beats.
    EXPECT_EQ(tune.Frames(), tune.Rate() * 8 * 60 / 150);
}

TEST(Bake, FaultsNameFileAndLineOnEveryRun) {
    const struct {
        const char *file, *text, *error;
    } faults[] = {
        {"art/a.svg", "<svg>\n<symbol>\n</svg>", "a.svg:3: "},
        {"art/a.svg", "<svg>\n<symbol id='a' viewBox='0 0 9'/></svg>", "a.svg:2: error: expected 4 number"},
        {"art/a.svg", "<svg><symbol id='a' viewBox='0 0 9 9'>\n\n<use href='#b'/></symbol></svg>", "a.svg:3: "},
        {"art/a.svg", "<svg><symbol id='a' viewBox='0 0 9 9'>\n<g fill='var(--b)'/></symbol></svg>", "a.svg:2: "},
        {"art/a.svg", "<svg>\n<symbol id='a' viewBox='0 0 9000 9'/></svg>", "a.svg:2: "},
        {"sounds.txt", "\na loud .1 sine 440", "sounds.txt:2: error: expected a number"},
        {"sounds.txt", "a 0 .1 sine 440\na 0 .1 saw 440", "sounds.txt:2: "},
        {"sounds.txt", "a 0 .1 sine 440 > sparkle", "sounds.txt:1: "},
        {"sounds.txt", "../a 0 .1 sine 440", "sounds.txt:1: "},
        {"tune.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|\nCDEF|\nCDE|CDEF|\n", "tune.abc:7: "},
    };
    for (const auto& [file, text, error] : faults) {
        Bakery bakery;
        bakery.Write(file, text);
        // The second run has the same sources, so a bake that failed must not be remembered as
        // done.
        for (int run = 0; run < 2; ++run) {
            const std::string printed = bakery.Bake();
            EXPECT_NE(printed.find(error), std::string::npos) << text << "\ngave: " << printed;
        }
    }
}

}  // namespace
