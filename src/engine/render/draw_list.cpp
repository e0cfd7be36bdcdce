#include "engine/render/draw_list.h"

#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "engine/render/fonts.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"

namespace {

constexpr Bounds wholeTexture{{0, 0}, {1, 1}};
constexpr float maxOutline = 0.14f;

DrawList::Style StyleOf(const Paint& paint, DrawList::Fill fill = DrawList::Fill::Picture) {
    return {.fill = fill, .additive = ToByte(paint.additive), .level = ToByte(paint.flash)};
}

/// Four floats at once, in the registers that every 64-bit processor has.
using Four = float __attribute__((vector_size(16)));
using FourInts = int __attribute__((vector_size(16)));

/// Whether all of four comparisons hold; a true one is -1.
bool AllTrue(FourInts test) {
#ifdef __SSE2__
    return _mm_movemask_ps(__m128(test)) == 0xf;
#else
    return (test[0] & test[1] & test[2] & test[3]) != 0;
#endif
}
/// A bit for each comparison that holds, the first lane's lowest.
int MaskOf(FourInts test) {
#ifdef __SSE2__
    return _mm_movemask_ps(__m128(test));
#else
    return (test[0] & 1) | (test[1] & 2) | (test[2] & 4) | (test[3] & 8);
#endif
}

/// A rectangle as its least x and y, then its greatest.
Four FourOf(const Bounds& rect) {
    static_assert(sizeof(Bounds) == sizeof(Four));
    Four four;
    std::memcpy(&four, &rect, sizeof four);
    return four;
}

/// x, y, x, y.
Four PairOf(Vec2 point) { return Four{point.x, point.y, point.x, point.y}; }
Four PairOf(Vec3 point) { return PairOf(Vec2(point)); }

/// std::floor of each, for a weld of numbers beyond the range of int: apart, and given them by value, so that the usual
/// path keeps them in registers.
[[gnu::noinline, gnu::cold]] Four FloorEach(Four values) {
    for (int i = 0; i < 4; ++i) values[i] = std::floor(values[i]);
    return values;
}

/// Corners that differ only by rounding, as those of neighbouring tiles do, become equal, so no crack opens: each is
/// rounded to a 2048th. std::floor without the newer instruction sets is a long sequence; within the range of int,
/// truncation is exact and only needs a step down for negative fractions.
[[gnu::always_inline]] inline Four Weld(Four values) {
    constexpr float grid = 2048;
    const Four scaled = values * grid + 0.5f;
    Four floored = __builtin_convertvector(__builtin_convertvector(scaled, FourInts), Four);
    floored += __builtin_convertvector(floored > scaled, Four);  // A true comparison is -1.
    if (!AllTrue(scaled < 2e9f && scaled > -2e9f)) [[unlikely]] {
        floored = FloorEach(scaled);
    }
    return floored / grid;
}

/// ToBytes, for the four channels at once.
std::array<uint8_t, 4> BytesOf(Color color) {
    Four shares{color.r, color.g, color.b, color.a};
    shares = shares < 0 ? Four{} : shares;
    shares = 1 < shares ? Four{1, 1, 1, 1} : shares;
    const FourInts rounded = __builtin_convertvector(shares * 255 + 0.5f, FourInts);
#ifdef __SSE2__
    // Narrowed in two packing steps, which keep every value of 0..255 and turn a channel that is not a number into 0,
    // as the casts do.
    const __m128i halves = _mm_packs_epi32(__m128i(rounded), __m128i(rounded));
    const int packed = _mm_cvtsi128_si32(_mm_packus_epi16(halves, halves));
    std::array<uint8_t, 4> bytes;
    std::memcpy(bytes.data(), &packed, sizeof packed);
    return bytes;
#else
    return {uint8_t(rounded[0]), uint8_t(rounded[1]), uint8_t(rounded[2]), uint8_t(rounded[3])};
#endif
}

bool SameClip(const std::optional<Bounds>& a, const std::optional<Bounds>& b) {
    return a && b ? a->min == b->min && a->max == b->max : !a && !b;
}

DrawList::Rung RungAt(const DrawList::Rung& a, const DrawList::Rung& b, float along) {
    const float t = InverseLerp(a.along, b.along, along);
    return {Lerp(a.left, b.left, t), Lerp(a.right, b.right, t), Lerp(a.color, b.color, t), along};
}

}  // namespace

void DrawList::Reset(const Bounds& area, Vec2 pixels) {
    view = area;
    pixelSize = area.Size().y / pixels.y;
    transform = {};
    clip.reset();
    masking = Masking::None;
    quadCount = 0;
    batches.clear();
    joinable = false;
}

DrawList::Mark DrawList::Marked() const {
    return {quadCount, batches.size(), batches.empty() ? std::nullopt : std::optional(batches.back())};
}

void DrawList::Rewind(const Mark& mark) {
    quadCount = mark.quads;
    batches.resize(mark.batches);
    if (mark.last) batches.back() = *mark.last;
    joinable = false;
}

void DrawList::Turn(float angle, const Bounds& area) {
    view = area;
    const Vec2 center = area.Center();
    const Pose turn{glm::mat3_cast(RotationZ(angle)), Vec3(center, 0)};
    for (Quad& quad : std::span(quads).first(quadCount)) {
        for (Vertex& vertex : quad) vertex.position = turn.Flat(vertex.position - center);
    }
}

void DrawList::AddRect(const Bounds& rect, const Paint& paint) {
    AddBox(nullptr, rect, {Vec2(0.5f), Vec2(0.5f)}, paint.color, StyleOf(paint, Fill::Solid));
}

void DrawList::AddSprite(const Sprite& sprite, const Bounds& rect, const Paint& paint, const Bounds& part) {
    const Bounds uv{sprite.uv.min + sprite.uv.Size() * part.min, sprite.uv.min + sprite.uv.Size() * part.max};
    AddBox(sprite.texture, rect, uv, paint.color, StyleOf(paint));
}

void DrawList::AddSliced(const Sprite& sprite, const Bounds& rect, const Paint& paint, float borderScale) {
    const Vec2 borders = sprite.borderMin + sprite.borderMax;
    // Both axes shrink alike, so that a round corner stays round.
    for (int axis : {0, 1}) {
        if (borders[axis] > 0) borderScale = std::min(borderScale, rect.Size()[axis] / borders[axis]);
    }
    if (borderScale <= 0) return;
    const Vec2 cuts[] = {rect.min, rect.min + sprite.borderMin * borderScale, rect.max - sprite.borderMax * borderScale,
                         rect.max};
    const Vec2 parts[] = {{0, 0}, sprite.borderMin / sprite.size, 1.f - sprite.borderMax / sprite.size, {1, 1}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (cuts[x].x >= cuts[x + 1].x || cuts[y].y >= cuts[y + 1].y) continue;
            AddSprite(sprite, {{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, paint,
                      {{parts[x].x, parts[y].y}, {parts[x + 1].x, parts[y + 1].y}});
        }
    }
}

Bounds DrawList::TilesInView(const Bounds& rect, Vec2 tileSize, Vec2 count) const {
    Bounds all{{0, 0}, count};
    const Vec2 across(transform.axes[0]), up(transform.axes[1]);
    const float determinant = across.x * up.y - up.x * across.y;
    if (!(std::abs(determinant) > 1e-12f)) return all;
    Bounds local{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& corner : {view.min, view.max, Vec2(view.min.x, view.max.y), Vec2(view.max.x, view.min.y)}) {
        const Vec2 offset = corner - Vec2(transform.origin);
        const Vec2 point =
            Vec2(up.y * offset.x - up.x * offset.y, across.x * offset.y - across.y * offset.x) / determinant;
        local = {glm::min(local.min, point), glm::max(local.max, point)};
    }
    // A tile's margin on each side covers rounding; the quads themselves are still culled one by one.
    const Vec2 first = glm::floor((local.min - rect.min) / tileSize) - 1.f;
    const Vec2 last = glm::floor((local.max - rect.min) / tileSize) + 2.f;
    // Not a number fails every comparison, so the test is kept the way round that catches it.
    if (!(first.x < last.x && first.y < last.y)) return all;  // NOLINT(readability-simplify-boolean-expr)
    return {glm::clamp(first, all.min, all.max), glm::clamp(last, all.min, glm::ceil(all.max))};
}

void DrawList::AddTiled(const Sprite& sprite, const Bounds& rect, const Paint& paint, Vec2 tileSize) {
    if (tileSize.x <= 0 || tileSize.y <= 0) return;
    const Vec2 count = rect.Size() / tileSize;
    // A wide ground is hundreds of tiles, of which a few dozen show.
    const Bounds shown = TilesInView(rect, tileSize, count);
    for (Vec2 tile(0, shown.min.y); tile.y < count.y && tile.y < shown.max.y; ++tile.y) {
        for (tile.x = shown.min.x; tile.x < count.x && tile.x < shown.max.x; ++tile.x) {
            const Vec2 end = glm::min(tile + 1.f, count);
            AddSprite(sprite, {rect.min + tile * tileSize, rect.min + end * tileSize}, paint, {{0, 0}, end - tile});
        }
    }
}

void DrawList::AddTexture(Texture& texture, const Bounds& rect, const Paint& paint) {
    AddBox(&texture, rect, wholeTexture, paint.color, StyleOf(paint));
}

namespace {

DrawList::PlacedText::Box GlyphBox(Fonts& fonts, const PlacedGlyph& placed, Vec2 corner, float outline) {
    const GlyphPicture& picture = fonts.PictureOf(*placed.glyph);
    const Vec2 origin = corner + placed.origin;
    const float edge = 0.5f - (placed.glyph->thickening + outline) / (2 * Fonts::spread);
    return {picture.page,
            {origin + picture.quad.min * placed.size, origin + picture.quad.max * placed.size},
            picture.uv,
            ToByte(edge),
            placed.color};
}

/// Outlines fade ahead of the letters, through which they would otherwise show.
Color OutlineColor(const TextPaint& paint) {
    return paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a * paint.color.a);
}

Color LetterColor(const std::optional<Color>& own, const TextPaint& paint) {
    return own ? own->WithAlpha(own->a * paint.color.a) : paint.color;
}

}  // namespace

void DrawList::AddText(const TextLayout& text, Vec2 corner, const TextPaint& paint) {
    Fonts& fonts = Service<Fonts>();
    const auto shown = std::span(text.glyphs).first(std::min(text.glyphs.size(), paint.glyphLimit));
    const auto add = [&](const PlacedText::Box& box, Color color) {
        AddBox(box.page, box.rect, box.uv, color, {.fill = Fill::Glyph, .level = box.level});
    };
    if (paint.outline > 0) {
        // All outlines go first, or each would cut into its neighbour.
        const Color color = OutlineColor(paint);
        const float outline = std::min(paint.outline, maxOutline);
        for (const PlacedGlyph& placed : shown) add(GlyphBox(fonts, placed, corner, outline), color);
    }
    for (const PlacedGlyph& placed : shown) add(GlyphBox(fonts, placed, corner, 0), LetterColor(placed.color, paint));
}

void DrawList::PlaceText(const TextLayout& text, Vec2 corner, float outline, PlacedText& placed) {
    Fonts& fonts = Service<Fonts>();
    placed.boxes.clear();
    if (outline > 0) {
        for (const PlacedGlyph& glyph : text.glyphs) {
            placed.boxes.push_back(GlyphBox(fonts, glyph, corner, std::min(outline, maxOutline)));
        }
    }
    placed.outlines = placed.boxes.size();
    for (const PlacedGlyph& glyph : text.glyphs) placed.boxes.push_back(GlyphBox(fonts, glyph, corner, 0));
}

void DrawList::AddText(const PlacedText& text, const TextPaint& paint) {
    const Color outline = OutlineColor(paint);
    for (size_t i = 0; i < text.boxes.size(); ++i) {
        const PlacedText::Box& box = text.boxes[i];
        AddBox(box.page, box.rect, box.uv, i < text.outlines ? outline : LetterColor(box.color, paint),
               {.fill = Fill::Glyph, .level = box.level});
    }
}

void DrawList::AddRibbon(std::span<const Rung> rungs, const Sprite* sprite, const Paint& paint) {
    const Style style = StyleOf(paint, sprite ? Fill::Picture : Fill::Solid);
    const Bounds uv = sprite ? sprite->uv : wholeTexture;
    for (size_t i = 1; i < rungs.size(); ++i) {
        // An atlas cannot wrap, so a stretch is cut wherever the picture starts again.
        for (Rung from = rungs[i - 1]; from.along < rungs[i].along;) {
            const float start = std::floor(from.along);
            const Rung to = RungAt(rungs[i - 1], rungs[i], std::min(start + 1, rungs[i].along));
            const auto corner = [&](const Rung& rung, Vec2 position, float v) {
                const float u = Lerp(uv.min.x, uv.max.x, rung.along - start);
                return Vertex{position, {u, v}, ToBytes(rung.color * paint.color), style};
            };
            AddQuad(sprite ? sprite->texture : nullptr,
                    {corner(from, from.right, uv.min.y), corner(to, to.right, uv.min.y), corner(to, to.left, uv.max.y),
                     corner(from, from.left, uv.max.y)});
            if (to.along <= from.along) break;  // Too far along for a float to advance.
            from = to;
        }
    }
}

void DrawList::AddBox(Texture* texture, const Bounds& rect, const Bounds& uv, Color color, Style style) {
    if (color.a <= 0) return;
    // Placed and culled before the vertices are made: many boxes lie outside the view. The corners go counter-clockwise
    // from the bottom left, two to a register as x, y, x, y, and each coordinate adds its terms in the order of
    // transform.Flat.
    const Four box = FourOf(rect);
    const Pose& pose = transform;
    const Four origin = PairOf(pose.origin), across = PairOf(pose.axes[0]), up = PairOf(pose.axes[1]);
    const Four xy01 = Weld((origin + across * __builtin_shufflevector(box, box, 0, 0, 2, 2)) +
                           up * __builtin_shufflevector(box, box, 1, 1, 1, 1));
    const Four xy23 = Weld((origin + across * __builtin_shufflevector(box, box, 2, 2, 0, 0)) +
                           up * __builtin_shufflevector(box, box, 3, 3, 3, 3));
    // It may show if some corner lies before the view's right edge and some beyond its left, and so for its top and
    // bottom: the bits of the x lanes fold onto the first, those of the y lanes onto the second.
    const Four low = PairOf(view.min), high = PairOf(view.max);
    const int before = MaskOf((xy01 < high) | (xy23 < high)), beyond = MaskOf((low < xy01) | (low < xy23));
    if (((before | before >> 2) & (beyond | beyond >> 2) & 3) != 3) return;

    // Compared by their bits: a colour that differs only so has the same bytes.
    static_assert(sizeof(Color) == sizeof(FourInts));
    FourInts bits, lastBits;
    std::memcpy(&bits, &color, sizeof bits);
    std::memcpy(&lastBits, &lastColor, sizeof lastBits);
    if (MaskOf(bits != lastBits) != 0) {
        lastColor = color;
        lastBytes = BytesOf(color);
    }
    const auto bytes = lastBytes;
    // Most boxes join the last batch with the texture of the box before.
    if (joinable && (!texture || batches.back().textures[lastSlot] == texture)) {
        ++batches.back().quadCount;
        style.slot = texture ? lastSlot : 0;
    } else {
        style.slot = Enter(texture);
    }
    // Each corner's position and texture coordinates are gathered from the registers, and its colour and style follow
    // as one word.
    const Four uvs = FourOf(uv);
    const Four uv01 = __builtin_shufflevector(uvs, uvs, 0, 1, 2, 1),
               uv23 = __builtin_shufflevector(uvs, uvs, 2, 3, 0, 3);
    const Four corners[] = {
        __builtin_shufflevector(xy01, uv01, 0, 1, 4, 5), __builtin_shufflevector(xy01, uv01, 2, 3, 6, 7),
        __builtin_shufflevector(xy23, uv23, 0, 1, 4, 5), __builtin_shufflevector(xy23, uv23, 2, 3, 6, 7)};
    static_assert(sizeof(Vertex) == sizeof(Four) + sizeof bytes + sizeof style);
    std::array<std::byte, sizeof(bytes) + sizeof(style)> looks;
    std::memcpy(looks.data(), bytes.data(), sizeof bytes);
    std::memcpy(looks.data() + sizeof bytes, &style, sizeof style);
    auto* const out = reinterpret_cast<std::byte*>(NewQuad().data());
#pragma GCC unroll 4
    for (size_t i = 0; i < 4; ++i) {
        std::memcpy(out + i * sizeof(Vertex), &corners[i], sizeof(Four));
        std::memcpy(out + i * sizeof(Vertex) + sizeof(Four), looks.data(), looks.size());
    }
}

void DrawList::AddQuad(Texture* texture, Quad quad) {
    Bounds extent{quad[0].position, quad[0].position};
    for (const Vertex& v : quad) extent = {glm::min(extent.min, v.position), glm::max(extent.max, v.position)};
    if (!extent.Overlaps(view)) return;

    const uint8_t slot = Enter(texture);
    for (Vertex& vertex : quad) vertex.style.slot = slot;
    NewQuad() = quad;
}

void DrawList::Grow() {
    quads.resize(std::max<size_t>(256, quads.size() * 2));
    quadRoom = quads.size();
}

uint8_t DrawList::Enter(Texture* texture) {
    joinable = true;
    if (!batches.empty() && batches.back().masking == masking && SameClip(batches.back().clip, clip)) {
        Batch& batch = batches.back();
        if (!texture) {
            ++batch.quadCount;
            return 0;
        }
        // Runs of shapes share a texture: the slot found last is tried first.
        if (lastSlot < batch.textureCount && batch.textures[lastSlot] == texture) {
            ++batch.quadCount;
            return lastSlot;
        }
        for (int slot = 0; slot < batch.textureCount; ++slot) {
            if (batch.textures[slot] != texture) continue;
            ++batch.quadCount;
            return lastSlot = uint8_t(slot);
        }
        if (batch.textureCount < maxTextureSlots) {
            batch.textures[batch.textureCount] = texture;
            ++batch.quadCount;
            return lastSlot = uint8_t(batch.textureCount++);
        }
    }
    batches.push_back({quadCount, 1, {texture}, texture != nullptr, clip, masking});
    return lastSlot = 0;
}
