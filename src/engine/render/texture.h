#pragma once

#include "engine/render/picture.h"
#include "engine/render/sprite.h"

enum class TextureFilter {
    Point,  ///< Square pixels.
    Smooth,
    Mipmapped,  ///< Smooth also when drawn much smaller.
};

/// A picture that can be drawn, read and written; pixel (0, 0) is at the bottom left. Writes show in the next frame,
/// and any number of them cost one upload.
///
/// One made at run time belongs to its maker: `map = std::make_unique<Texture>(64, 64, TextureFilter::Point)`.
/// Load<Texture> takes a sprite's path and gives a copy of its texels.
class Texture : public Resource {
public:
    /// All transparent.
    Texture(int width, int height, TextureFilter filter = TextureFilter::Smooth);
    Texture(Picture picture, TextureFilter filter);
    /// Decoded only when its pixels are first needed.
    explicit Texture(std::filesystem::path png);
    static std::unique_ptr<Texture> FromPath(std::string_view path);

    int Width() const { return picture.width; }
    int Height() const { return picture.height; }
    Vec2 Size() const { return Vec2(picture.width, picture.height); }
    TextureFilter Filter() const { return filter; }

    /// Outside the texture, reads are transparent and writes do nothing.
    Color GetPixel(int x, int y);
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);

    /// A sprite of a rectangle of pixels, each of them one logical pixel. It follows later writes and lives as long as
    /// the texture; asking again gives the same one.
    Ref<Sprite> MakeSprite(const Bounds& pixels, Vec2 pivot = Vec2(0.5f));
    Ref<Sprite> MakeSprite() { return MakeSprite({{0, 0}, Size()}); }

    const Picture& Pixels();
    Picture& EditPixels();
    /// Changes with every write.
    uint64_t Version() const { return version; }
    /// Frees the pixels if they can be had from the file again.
    void DropDecodedPixels();
    /// Whether Pixels would return at once.
    bool Decoded() const { return !picture.bytes.empty(); }

protected:
    Picture picture;

private:
    TextureFilter filter;
    std::filesystem::path file;  ///< While the pixels are those of a file.
    uint64_t version = 1;
    std::vector<std::unique_ptr<Sprite>> sprites;
};

/// What a camera draws into instead of the screen: `RenderTexture: {size: [512, 512]}`. What it drew can be shown,
/// but not read back.
class RenderTexture : public Texture {
public:
    Vec2 size{256};

    RenderTexture() : Texture(256, 256) {}
    void AfterRead() { picture = Picture::Blank(RoundToInt(size.x), RoundToInt(size.y)); }
};
