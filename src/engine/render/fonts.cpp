/*
 * Turns characters into metrics and distance-field pictures with FreeType, and keeps both as long
 * as the service lives. Find settles a character's face, index and advance when first asked;
 * PictureOf later renders that glyph, pads it, measures distances to its edge and paints them into
 * the space that Reserve hands out on the last page. Pages are only ever added, so a picture's
 * page pointer stays good.
 */
#include "engine/render/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <utility>

#include "engine/base/log.h"
#include "engine/render/distance_field.h"
#include "engine/render/texture.h"

namespace {

enum class Face { Latin, LatinBold, Chinese };
// In the order of Face, whose values index this table and Faces::byIndex.
constexpr std::string_view faceNames[] = {"latin", "latin_bold", "cjk"};

/// The Chinese face has one light weight; these make it sit well beside the two Latin ones.
constexpr float chineseThickening = 0.005f, chineseBoldThickening = 0.012f;

/// The Latin faces' own blank is so narrow that outlined words run together.
constexpr float blankAdvance = 0.27f;

/// Outlines are filled at this multiple of the page's resolution. It smooths the few Latin glyphs, which are drawn
/// largest, but would stall the frame in which a panel shows a hundred new Chinese ones.
int OversamplingOf(Face face) { return face == Face::Chinese ? 1 : 2; }

// Matches the name without its extension. A folder that cannot be opened yields no entries and so
// ends in the same Fail.
std::filesystem::path FontFile(std::string_view name) {
    const std::filesystem::path folder = Service<AssetFolders>().baked / "fonts";
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().stem() == name) return entry.path();
    }
    Fail("The font {} is missing from {}", name, folder.string());
}

/// The bitmap in the middle of a blank picture, whose sides are multiples of `oversampling`.
Picture WithMargin(const FT_Bitmap& bitmap, int margin, int oversampling) {
    // Rounds up so that PaintField averages whole cells: width 21 with margin 24 and oversampling
    // 2 needs 69 and gets 70. The spare column or row falls at the right or top, which keeps the
    // bitmap's corner at the margin.
    const auto padded = [=](int side) { return (side + 2 * margin + oversampling - 1) / oversampling * oversampling; };
    Picture picture = Picture::Blank(padded(bitmap.width), padded(bitmap.rows), 1);
    for (int row = 0; row < int(bitmap.rows); ++row) {
        // FreeType's rows run from the top down here, the picture's from the bottom up. Rows may
        // be padded, so the step is the pitch, not the width.
        std::copy_n(bitmap.buffer + ptrdiff_t(row) * bitmap.pitch, bitmap.width,
                    picture.At(margin, margin + bitmap.rows - 1 - row));
    }
    return picture;
}

void PaintField(const Picture& shape, int margin, int oversampling, Picture& page, glm::ivec2 corner) {
    const std::vector<float> distances = SignedDistances(shape.bytes, shape.width);
    for (int y = 0; y < shape.height; y += oversampling) {
        for (int x = 0; x < shape.width; x += oversampling) {
            float sum = 0;
            for (int i = 0; i < oversampling * oversampling; ++i) {
                sum += distances[(y + i / oversampling) * shape.width + x + i % oversampling];
            }
            // Distances are negative inside and counted in oversampled pixels, as the margin is:
            // at margin 24, a point 12 pixels inside gives 0.75.
            const float distance = sum / (oversampling * oversampling);
            *page.At(corner.x + x / oversampling, corner.y + y / oversampling) = ToByte(0.5f - distance / (2 * margin));
        }
    }
}

}  // namespace

struct Fonts::Faces {
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library{nullptr, FT_Done_FreeType};
    FT_Face byIndex[std::size(faceNames)]{};  ///< Owned by the library.

    FT_Face operator[](Face face) const { return byIndex[int(face)]; }
};

Fonts::Fonts() : faces(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) Fail("Cannot start FreeType");
    faces->library.reset(library);
    for (size_t i = 0; i < std::size(faceNames); ++i) {
        const std::filesystem::path file = FontFile(faceNames[i]);
        if (FT_New_Face(library, file.c_str(), 0, &faces->byIndex[i])) Fail("Cannot read the font {}", file.string());
        FT_Set_Pixel_Sizes(faces->byIndex[i], 0, texelsPerEm * OversamplingOf(Face(i)));
    }
}

Fonts::~Fonts() = default;

const Glyph& Fonts::Find(char32_t character, bool bold) {
    const auto [entry, isNew] = glyphs[bold].try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    Face face = bold ? Face::LatinBold : Face::Latin;
    // Index 0 means that the face lacks the character. If the Chinese face lacks it too, the glyph
    // stays with that face at index 0, which HasGlyph reads as absent.
    if (!FT_Get_Char_Index((*faces)[face], character)) {
        face = Face::Chinese;
        glyph.thickening = bold ? chineseBoldThickening : chineseThickening;
    }
    glyph.face = int(face);
    glyph.index = FT_Get_Char_Index((*faces)[face], character);
    FT_Fixed advance = 0;
    FT_Get_Advance((*faces)[face], glyph.index, FT_LOAD_NO_SCALE, &advance);
    glyph.advance = character == ' ' ? blankAdvance : float(advance) / (*faces)[face]->units_per_EM;
    return glyph;
}

const GlyphPicture& Fonts::PictureOf(const Glyph& glyph) {
    if (glyph.picture) return *glyph.picture;

    const FT_Face face = faces->byIndex[glyph.face];
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        Fail("Cannot draw glyph {} of the font {}", glyph.index, faceNames[glyph.face]);
    }
    const int oversampling = OversamplingOf(Face(glyph.face));
    const float pixelsPerEm = texelsPerEm * oversampling;
    const int margin = int(spread * pixelsPerEm);
    const Picture shape = WithMargin(face->glyph->bitmap, margin, oversampling);
    const glm::ivec2 texels = glm::ivec2(shape.width, shape.height) / oversampling;
    // This may open a new page, so pages.back() must be read after it.
    const glm::ivec2 corner = Reserve(texels);
    PaintField(shape, margin, oversampling, pages.back()->EditPixels(), corner);

    // The padded picture's bottom left corner, seen from the glyph's origin. With bitmap_top 90,
    // 92 rows and margin 24, its bottom is at -26 pixels, about -0.2 em at 128 pixels per em.
    const Vec2 low(face->glyph->bitmap_left - margin, face->glyph->bitmap_top - int(face->glyph->bitmap.rows) - margin);
    glyph.picture = {pages.back().get(),
                     {Vec2(corner) / float(pageSize), Vec2(corner + texels) / float(pageSize)},
                     {low / pixelsPerEm, (low + Vec2(shape.width, shape.height)) / pixelsPerEm}};
    return *glyph.picture;
}

// Fills a page in shelves, left to right and then upwards, each as high as its tallest picture;
// room left behind is not revisited. The size must fit within one page.
glm::ivec2 Fonts::Reserve(glm::ivec2 size) {
    if (shelfEnd.x + size.x > pageSize) shelfEnd = {0, shelfEnd.y + std::exchange(shelfHeight, 0)};
    if (pages.empty() || shelfEnd.y + size.y > pageSize) {
        pages.push_back(std::make_unique<Texture>(Picture::Blank(pageSize, pageSize, 1), TextureFilter::Smooth));
        shelfEnd = {0, 0};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(shelfEnd, {shelfEnd.x + size.x, shelfEnd.y});
}
