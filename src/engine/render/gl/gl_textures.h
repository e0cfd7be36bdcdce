#pragma once

#include <span>
#include <unordered_map>

#include "engine/render/texture.h"

/// The graphics device's copies of textures, uploaded when they are first drawn and again after they change.
class GlTextures {
public:
    GlTextures() = default;
    GlTextures(const GlTextures&) = delete;
    ~GlTextures();

    void Bind(Texture& texture, int unit);
    /// Uploads those that are new or changed, decoding a few files at a time side by side: a scene's first picture
    /// may need a dozen atlas pages, each of millions of pixels.
    void UploadAhead(std::span<Texture* const> used);
    /// A framebuffer with a stencil buffer that draws into the texture.
    unsigned FramebufferOf(Texture& texture);
    /// Frees the copies of textures that are gone. Call it before each frame.
    void Sweep();

private:
    struct Copy {
        Ref<Texture> source;
        uint64_t version = 0;
        unsigned texture = 0, framebuffer = 0, stencil = 0;

        void Release() const;
    };

    bool Stale(Texture& texture) const;
    void Upload(Texture& texture, std::vector<uint8_t> premultiplied);

    std::unordered_map<const Texture*, Copy> copies;
};
