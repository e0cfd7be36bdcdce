/*
 * Finds sprites by path in the baked list and cuts them out of the pages on which they lie. The
 * list is read whole when the Atlas is built; a page is loaded when the first sprite on it is
 * asked for, then shared by the later ones.
 */
#include "engine/render/sprite.h"

#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/render/texture.h"

RESOURCE(Sprite);

namespace {

/// The baker's list of sprites, and the pages that they lie on.
class Atlas {
public:
    Atlas() {
        std::ifstream list(folder / "sprites.txt");
        if (!list) Fail("The art is not baked: {} is missing", (folder / "sprites.txt").string());
        for (std::string path, line; list >> path && std::getline(list, line);) lines[path] = line;
    }

    std::unique_ptr<Sprite> Cut(std::string_view path) {
        const auto line = lines.find(path);
        // An unknown path gives null, while a listed one with a broken line fails.
        if (line == lines.end()) return nullptr;

        auto sprite = std::make_unique<Sprite>();
        std::istringstream words(line->second);
        std::string page;
        Vec2 topLeft, texels;
        words >> page;
        for (Vec2* pair : {&topLeft, &texels, &sprite->size, &sprite->pivot, &sprite->borderMin, &sprite->borderMax}) {
            words >> pair->x >> pair->y;
        }
        // A stream that has failed once stays failed, so one test covers the page and all the
        // numbers.
        if (!words) Fail("sprites.txt: expected a page and twelve numbers after {}", path);

        sprite->texture = &Page(page);
        const Vec2 pageSize = sprite->texture->Size();
        // The list measures from the top of the page, `uv` from the bottom: on a page 256 high, a
        // sprite 10 from the top and 40 tall starts at 256 - 10 - 40 = 206.
        const Vec2 bottomLeft{topLeft.x, pageSize.y - topLeft.y - texels.y};
        sprite->uv = {bottomLeft / pageSize, (bottomLeft + texels) / pageSize};
        return sprite;
    }

private:
    Texture& Page(const std::string& name) {
        std::unique_ptr<Texture>& page = pages[name];
        if (!page) page = std::make_unique<Texture>(folder / name);
        return *page;
    }

    std::filesystem::path folder = Service<AssetFolders>().baked;
    TextMap<std::string> lines;
    TextMap<std::unique_ptr<Texture>> pages;
};

}  // namespace

std::unique_ptr<Sprite> Sprite::FromPath(std::string_view path) { return Service<Atlas>().Cut(path); }
