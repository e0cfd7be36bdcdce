/*
 * Keeps a picture's texels in main memory, either made at run time or decoded from a PNG when
 * first asked for. Reads go through Pixels, which decodes if the bytes are gone. Writes go through
 * EditPixels, which also cuts the tie to the file and raises the version, so written texels cannot
 * be dropped. Sprites cut from a texture are owned by it and shared between equal requests.
 */
#include "engine/render/texture.h"

#include <stb/stb_image.h>

#include "engine/base/log.h"

RESOURCE(Texture);
DATA_ASSET(RenderTexture, Texture, FIELDS(size));

Texture::Texture(int width, int height, TextureFilter filter) : Texture(Picture::Blank(width, height), filter) {}

Texture::Texture(Picture picture, TextureFilter filter) : picture(std::move(picture)), filter(filter) {
    ClassOf<Texture>().Stamp(*this);
}

Texture::Texture(std::filesystem::path png) : Texture({}, TextureFilter::Mipmapped) {
    file = std::move(png);
    // Takes only the size from the file; `bytes` stays empty, which tells Pixels that decoding is
    // still to be done.
    if (!stbi_info(file.c_str(), &picture.width, &picture.height, nullptr)) {
        Fail("Cannot read {}: {}", file.string(), stbi_failure_reason());
    }
}

std::unique_ptr<Texture> Texture::FromPath(std::string_view path) {
    const auto sprite = Sprite::FromPath(path);
    if (!sprite) return nullptr;
    const Picture& page = sprite->texture->Pixels();
    // Rounded because the product may fall just short of a whole number: 31.99999 must give texel
    // 32, not 31.
    const glm::ivec2 corner = glm::round(sprite->uv.min * sprite->texture->Size());
    const glm::ivec2 extent = glm::round(sprite->uv.Size() * sprite->texture->Size());
    Picture copy = Picture::Blank(extent.x, extent.y);
    // Copied row by row, since a row of the page is usually longer than one of the sprite; a texel
    // takes 4 bytes.
    for (int y = 0; y < extent.y; ++y) std::copy_n(page.At(corner.x, corner.y + y), extent.x * 4, copy.At(0, y));
    return std::make_unique<Texture>(std::move(copy), TextureFilter::Smooth);
}

Color Texture::GetPixel(int x, int y) {
    if (!picture.Contains(x, y)) return Color::clear;
    const uint8_t* rgba = Pixels().At(x, y);
    return {rgba[0] / 255.f, rgba[1] / 255.f, rgba[2] / 255.f, rgba[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color color) {
    // The bounds test comes first, so a write outside neither decodes the file nor raises the
    // version.
    if (picture.Contains(x, y)) std::ranges::copy(ToBytes(color), EditPixels().At(x, y));
}

void Texture::Fill(Color color) {
    for (int y = 0; y < Height(); ++y) {
        for (int x = 0; x < Width(); ++x) SetPixel(x, y, color);
    }
}

Ref<Sprite> Texture::MakeSprite(const Bounds& pixels, Vec2 pivot) {
    const Bounds uv{pixels.min / Size(), pixels.max / Size()};
    for (const auto& made : sprites) {
        if (made->uv.min == uv.min && made->uv.max == uv.max && made->pivot == pivot) return made.get();
    }
    Sprite& sprite = *sprites.emplace_back(std::make_unique<Sprite>());
    ClassOf<Sprite>().Stamp(sprite);
    sprite.texture = this;
    sprite.uv = uv;
    sprite.size = pixels.Size();
    sprite.pivot = pivot;
    return &sprite;
}

const Picture& Texture::Pixels() {
    if (picture.bytes.empty()) picture = Picture::ReadPng(file);
    return picture;
}

Picture& Texture::EditPixels() {
    // Must come before the path is cleared, because decoding needs it.
    Pixels();
    file.clear();
    ++version;
    return picture;
}

void Texture::DropDecodedPixels() {
    // Assigning a new vector gives the memory back; clear() would keep the capacity.
    if (!file.empty()) picture.bytes = std::vector<uint8_t>();
}
