#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"

class Texture;

/// A glyph's distance field on a page: 0.5 on its edge, 1 at `Fonts::spread` inside, 0 as far outside.
struct GlyphPicture {
    Texture* page = nullptr;
    Bounds uv;
    Bounds quad;  ///< In ems from the glyph's origin.
};

struct Glyph {
    float advance = 0;     ///< In ems.
    float thickening = 0;  ///< Ems to add to each side of a stroke: stands in for a weight that the face lacks.
    int face = 0;
    unsigned index = 0;  ///< Zero for a character that no face has.
    mutable std::optional<GlyphPicture> picture;
};

/// The game's typefaces as one font: Latin in two weights, with Chinese behind it. A service.
/// Metrics are cheap; a glyph's picture is made when it is first drawn, and is crisp at any size.
class Fonts {
public:
    /// In ems.
    static constexpr float lineHeight = 1.25f, ascent = 0.99f, spread = 0.1875f;
    static constexpr int texelsPerEm = 64, pageSize = 2048;

    /// Throws if the baked fonts are missing.
    Fonts();
    ~Fonts();

    bool HasGlyph(char32_t character) { return Find(character, false).index != 0; }
    /// The reference stays good.
    const Glyph& Find(char32_t character, bool bold);
    const GlyphPicture& PictureOf(const Glyph& glyph);

private:
    struct Faces;

    glm::ivec2 Reserve(glm::ivec2 size);

    std::unique_ptr<Faces> faces;
    std::unordered_map<char32_t, Glyph> glyphs[2];
    std::vector<std::unique_ptr<Texture>> pages;
    glm::ivec2 shelfEnd{0, 0};
    int shelfHeight = 0;
};
