#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

class Sprite;
class Texture;
struct TextLayout;

/// How a shape is coloured. Neither `additive` nor `flash` costs a draw call.
struct Paint {
    Color color = Color::white;
    float additive = 0;  ///< 0 covers what lies behind, 1 adds light to it.
    float flash = 0;     ///< 1 turns the shape into a white silhouette.
};

struct TextPaint {
    static constexpr Color ink = Color::Hex(0x171329);

    Color color = Color::white;
    float outline = 0;             ///< Width in ems, up to 0.14; about 0.1 is the usual ink line.
    Color outlineColor = ink;      ///< Its alpha is multiplied by the text's.
    size_t glyphLimit = SIZE_MAX;  ///< Draws only so many glyphs, for text that types itself out.
};

/// What a shape has to do with sprite masks: it shows only inside or outside them, or is one.
enum class Masking { None, Inside, Outside, Write };

/// Collects shapes in drawing order as a few large batches of quads; knows nothing of the graphics device.
/// Shapes are given in local space and placed by `transform`: into screen pixels (y up, origin at the bottom left) on
/// the overlay, into world units in a camera's pass. The textures used must live until the list has been drawn.
class DrawList {
public:
    static constexpr int maxTextureSlots = 8;

    /// A solid fill fades out over the last pixel before v = 0 and v = 1.
    enum class Fill : uint8_t { Picture, Glyph, Solid };
    struct Style {
        uint8_t slot = 0;
        Fill fill = Fill::Picture;
        uint8_t additive = 0;
        uint8_t level = 0;  ///< The flash; for a glyph, the value of its field at which the edge is drawn.
    };
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<uint8_t, 4> color;
        Style style;
    };
    using Quad = std::array<Vertex, 4>;

    /// One draw call.
    struct Batch {
        size_t firstQuad = 0;
        size_t quadCount = 0;
        std::array<Texture*, maxTextureSlots> textures{};
        int textureCount = 0;
        std::optional<Bounds> clip;
        Masking masking = Masking::None;
    };

    /// A cut across a ribbon, which lies `along` pictures from its start.
    struct Rung {
        Vec2 left, right;
        Color color;
        float along = 0;
    };

    /// A text's glyph boxes in its own space, outlines first, for a text that is drawn as it stands in many pictures:
    /// placed once while its layout, corner and outline stay the same, so that a picture only moves them.
    struct PlacedText {
        struct Box {
            Texture* page = nullptr;
            Bounds rect, uv;
            uint8_t level = 0;
            std::optional<Color> color;  ///< A letter's own, set inside `<color>`.
        };
        std::vector<Box> boxes;
        size_t outlines = 0;  ///< How many of the boxes are outlines.
    };

    /// What the list held at one moment, for Rewind to go back to.
    struct Mark {
        size_t quads = 0;
        size_t batches = 0;
        std::optional<Batch> last;  ///< The batch that later shapes may join.
    };

    Pose transform;

    /// Empties the list, for a target of so many pixels that shows `area`. Shapes outside it are dropped.
    void Reset(const Bounds& area, Vec2 pixels);
    /// Turns all the shapes about the centre of `area`, which becomes the view.
    void Turn(float angle, const Bounds& area);
    const Bounds& View() const { return view; }
    float PixelSize() const { return pixelSize; }

    /// Limits what follows to a rectangle of the target, in pixels; nothing lifts the limit.
    void SetClip(const std::optional<Bounds>& pixels) {
        clip = pixels;
        joinable = false;
    }
    void SetMasking(Masking newMasking) {
        if (newMasking == masking) return;
        masking = newMasking;
        joinable = false;
    }

    void AddRect(const Bounds& rect, const Paint& paint);
    /// Stretches the `part` of the sprite (0..1 from its bottom left) over `rect`.
    void AddSprite(const Sprite& sprite, const Bounds& rect, const Paint& paint, const Bounds& part = {{0, 0}, {1, 1}});
    /// Nine-slice: the borders keep their logical size times `borderScale`, and shrink only if they do not fit.
    void AddSliced(const Sprite& sprite, const Bounds& rect, const Paint& paint, float borderScale = 1);
    /// Repeats the sprite from the rectangle's bottom left corner.
    void AddTiled(const Sprite& sprite, const Bounds& rect, const Paint& paint, Vec2 tileSize);
    void AddTexture(Texture& texture, const Bounds& rect, const Paint& paint);
    /// `corner` is the bottom left corner of the box that the text was set in.
    void AddText(const TextLayout& text, Vec2 corner, const TextPaint& paint);
    /// The same in two halves: the boxes of all its glyphs, then those boxes drawn. The paint's glyph limit is not
    /// read, nor its outline past placing.
    static void PlaceText(const TextLayout& text, Vec2 corner, float outline, PlacedText& placed);
    void AddText(const PlacedText& text, const TextPaint& paint);
    /// A band through the rungs, which `transform` does not move; solid without a sprite.
    void AddRibbon(std::span<const Rung> rungs, const Sprite* sprite, const Paint& paint);

    Mark Marked() const;
    /// Drops every shape added since the mark, which must be of this list since its last Reset.
    void Rewind(const Mark& mark);

    std::span<const Quad> Quads() const { return std::span(quads).first(quadCount); }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    /// The tiles of a tiled rectangle that may show, as a range of their numbers, the end left out.
    Bounds TilesInView(const Bounds& rect, Vec2 tileSize, Vec2 count) const;
    void AddBox(Texture* texture, const Bounds& rect, const Bounds& uv, Color color, Style style);
    void AddQuad(Texture* texture, Quad quad);
    /// A quad at the end of the list, to be written whole. The quads are kept from one picture to the next and
    /// overwritten, so that a new one costs no clearing.
    Quad& NewQuad() {
        if (quadCount == quadRoom) [[unlikely]] {
            Grow();
        }
        return quads[quadCount++];
    }
    void Grow();
    /// Counts one more quad into the last batch, or else into a new one, and gives its texture's slot there.
    uint8_t Enter(Texture* texture);

    Bounds view;
    float pixelSize = 1;
    std::optional<Bounds> clip;
    Masking masking = Masking::None;
    std::vector<Quad> quads;  ///< Up to `quadCount`; what lies beyond is left from earlier pictures.
    size_t quadCount = 0;
    size_t quadRoom = 0;  ///< The size of `quads`, kept apart, so that a new quad need not work it out.
    std::vector<Batch> batches;
    /// The last batch has the clip and masking of what follows, and `lastSlot` is in it: set by Enter, cleared by
    /// anything that may change them.
    bool joinable = false;
    /// The bytes of the colour last used, which the glyphs of a text and the parts of a sliced sprite share.
    Color lastColor;
    std::array<uint8_t, 4> lastBytes{255, 255, 255, 255};
    uint8_t lastSlot = 0;  ///< Where the last batch keeps the texture found last.
};
