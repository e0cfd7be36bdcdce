/*
 * Draws the sprites of SVG sheets onto PNG pages and lists where each one lies. AtlasJobs makes
 * one job per sheet; when it runs, BakeAtlas measures a slot for every sprite, lets PackPage take
 * as many as fit until none waits, and has DrawPage paint each page. Every sheet gets a list of
 * its own, and WriteSpriteIndex joins those found in the baked folder, so it has to run after the
 * jobs. Slots are measured in cells and sprites in texels.
 */
#include "atlas.h"

#include <librsvg/rsvg.h>
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <memory>

#include "sheet.h"

namespace {

// Part of every job's text, so a new value here changes the text of all jobs at once.
constexpr const char* revision = "atlas 1";
constexpr int largestPage = 4096;
/// Sprites lie on a grid of such cells with half a cell of margin, which keeps them apart in the first mipmaps.
constexpr int cell = 16;
constexpr int margin = cell / 2;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Painter = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// A new surface starts out fully transparent. Cairo never returns null here: a failure gives a
// surface in an error state.
Surface NewSurface(int width, int height) {
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Surface Render(std::string_view svg, int width, int height, const Place& place) {
    Surface surface = NewSurface(width, height);
    const Painter painter(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    // Stays null unless loading or drawing fails, so one check after both covers either case.
    GError* error = nullptr;
    const auto* data = reinterpret_cast<const guint8*>(svg.data());
    if (RsvgHandle* handle = rsvg_handle_new_from_data(data, svg.size(), &error)) {
        rsvg_handle_render_document(handle, painter.get(), &viewport, &error);
        g_object_unref(handle);
    }
    if (!error) return surface;
    // Copied because the message belongs to the error, which is freed before the throw.
    const std::string message = error->message;
    g_error_free(error);
    throw BakeError(place, message);
}

Surface Render(const SpriteSource& sprite) { return Render(sprite.svg, sprite.width, sprite.height, sprite.place); }

void WritePng(cairo_surface_t* surface, const fs::path& file) {
    // A page of a sheet in a subfolder, such as deep/set, needs folders that may not exist yet.
    fs::create_directories(file.parent_path());
    if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

/// The sprite's place on a page, in cells and with its margin.
stbrp_rect Slot(const SpriteSource& sprite, int index) {
    // The added cell stands for the margins on both sides. The longest side allowed is thus 4080
    // texels, which takes 256 cells, exactly a full page.
    if (std::max(sprite.width, sprite.height) + cell > largestPage)
        throw BakeError(sprite.place, fmt::format("{} x {} texels do not fit a page; lower data-density", sprite.width,
                                                  sprite.height));
    // Rounds up to whole cells and adds one for the two half-cell margins: 16 texels take 2 cells,
    // 17 take 3.
    const auto cells = [](int texels) { return (texels + cell - 1) / cell + 1; };
    return {.id = index, .w = cells(sprite.width), .h = cells(sprite.height), .x = 0, .y = 0, .was_packed = 0};
}

/// Takes from `waiting` the slots that go on the next page: the smallest square that holds all, or a full page.
std::vector<stbrp_rect> PackPage(std::vector<stbrp_rect>& waiting) {
    // The side grows by 4 cells, or 64 texels, and every try packs all slots afresh. If even 256
    // cells are too few, the marks of that last try tell which slots fit. Slot() lets nothing
    // larger than a page through, so each call takes at least one and the loop in BakeAtlas ends.
    for (int side = 4; side <= largestPage / cell; side += 4) {
        // With as many nodes as the target is wide, the packer need not round widths up.
        std::vector<stbrp_node> nodes(side);
        stbrp_context packer;
        stbrp_init_target(&packer, side, side, nodes.data(), side);
        if (stbrp_pack_rects(&packer, waiting.data(), int(waiting.size()))) break;
    }
    std::vector<stbrp_rect> packed;
    std::ranges::copy_if(waiting, std::back_inserter(packed), &stbrp_rect::was_packed);
    std::erase_if(waiting, [](const stbrp_rect& slot) { return slot.was_packed; });
    return packed;
}

void DrawPage(const std::vector<stbrp_rect>& slots, const std::vector<SpriteSource>& sprites, const fs::path& file) {
    // The page is cut to the cells in use, so it may be smaller than the square it was packed in.
    int columns = 0, rows = 0;
    for (const auto& slot : slots) {
        columns = std::max(columns, slot.x + slot.w);
        rows = std::max(rows, slot.y + slot.h);
    }
    const Surface page = NewSurface(columns * cell, rows * cell);
    const Painter painter(cairo_create(page.get()), cairo_destroy);
    for (const auto& slot : slots) {
        const SpriteSource& sprite = sprites[slot.id];
        // The painter keeps its own reference to the source, so the rendered surface may go out of
        // scope after this line. A slot at column 3 puts its sprite at 3 * 16 + 8 = 56.
        cairo_set_source_surface(painter.get(), Render(sprite).get(), slot.x * cell + margin, slot.y * cell + margin);
        // Has to follow the line above, since the setting belongs to the source pattern, and each
        // sprite brings a new one. It repeats the edge texels outwards.
        if (sprite.extrude) cairo_pattern_set_extend(cairo_get_source(painter.get()), CAIRO_EXTEND_PAD);
        // Covers the whole slot with its margin. For a sprite that is not extruded the source is
        // transparent out there, so the margin stays clear.
        cairo_rectangle(painter.get(), slot.x * cell, slot.y * cell, slot.w * cell, slot.h * cell);
        cairo_fill(painter.get());
    }
    WritePng(page.get(), file);
}

void BakeAtlas(const std::string& family, const std::vector<SpriteSource>& sprites, const fs::path& out) {
    std::vector<stbrp_rect> waiting;
    waiting.reserve(sprites.size());
    // The size before the push is the sprite's index. As the slot's id it leads back to the sprite
    // once slots are spread over pages.
    for (const auto& sprite : sprites) waiting.push_back(Slot(sprite, int(waiting.size())));

    std::string list;
    for (int number = 0; !waiting.empty(); ++number) {
        const std::string page = fmt::format("atlas/{}.{}.png", family, number);
        const auto slots = PackPage(waiting);
        DrawPage(slots, sprites, out / page);
        for (const auto& slot : slots) {
            const SpriteSource& s = sprites[slot.id];
            // The position skips the margin and points at the sprite's own first texel. Readers go
            // by the order of these fields.
            list += fmt::format("{}/{} {} {} {} {} {} {:g} {:g} {:g} {:g} {:g} {:g} {:g} {:g}\n", family, s.name, page,
                                slot.x * cell + margin, slot.y * cell + margin, s.width, s.height, s.logicalWidth,
                                s.logicalHeight, s.pivotX, s.pivotY, s.slice[0], s.slice[1], s.slice[2], s.slice[3]);
        }
    }
    // Written after all pages, so an error on any of them leaves the list unwritten. A sheet
    // without sprites gets an empty list and no page.
    WriteFile(out / "atlas" / (family + ".txt"), list);
}

}  // namespace

std::vector<Job> AtlasJobs(const fs::path& assets) {
    const fs::path art = assets / "art", commonFile = art / "common.svg";
    // Without a common file, an empty document takes its place.
    const SourceFile common{commonFile, fs::exists(commonFile) ? ReadFile(commonFile) : "<svg/>"};
    std::vector<Job> jobs;
    for (const auto& file : FindFiles(art, ".svg")) {
        if (file == commonFile) continue;
        const SourceFile sheet{file, ReadFile(file)};
        // art/deep/set.svg becomes deep/set, which names the pages and the list and starts the
        // name of each sprite.
        const std::string family = file.lexically_relative(art).replace_extension().string();
        // The text holds both sources, so an edit to the common file changes every job. The
        // function keeps copies, since it may run after these locals are gone, and the sheet is
        // parsed only then.
        jobs.push_back(
            {fmt::format("{}\n{}\n{}{}", revision, family, common.text, sheet.text),
             [=](const fs::path& out, const fs::path&) { BakeAtlas(family, ReadSheet(sheet, common), out); }});
    }
    return jobs;
}

void RenderPng(std::string_view svg, int width, int height, const fs::path& file, const Place& place) {
    WritePng(Render(svg, width, height, place).get(), file);
}

void WriteSpriteIndex(const fs::path& baked) {
    std::string index;
    for (const auto& list : FindFiles(baked / "atlas", ".txt")) index += ReadFile(list);
    const fs::path file = baked / "sprites.txt";
    // An index that would come out the same is left alone, which keeps its file time. If there is
    // none yet, it is written even when empty.
    if (!fs::exists(file) || ReadFile(file) != index) WriteFile(file, index);
}
