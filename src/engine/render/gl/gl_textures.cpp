/*
 * Keeps an OpenGL copy of each texture drawn and refreshes it when the texture's version has moved
 * on. Bind does this for one texture at a time; UploadAhead does it for many, decoding on threads
 * but making every OpenGL call on the caller's, where the context is current. Both go through
 * Upload, which fills whatever texture is bound. Copies are filed by the texture's address, and
 * Sweep drops those whose source is gone.
 */
#include "engine/render/gl/gl_textures.h"

#include <epoxy/gl.h>

#include <thread>

#include "engine/base/log.h"

namespace {

/// Beyond this level, the sprites of an atlas would run into each other across their margins.
constexpr int lastMipLevel = 3;

/// Filtering straight alpha would draw dark fringes around everything.
std::vector<uint8_t> Premultiplied(std::vector<uint8_t> rgba) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100. Alpha itself
    // stays as it is.
    for (size_t i = 0; i < rgba.size(); i += 4) {
        for (size_t channel = i; channel < i + 3; ++channel) rgba[channel] = (rgba[channel] * rgba[i + 3] + 127) / 255;
    }
    return rgba;
}

/// Decoding holds every page of a group in memory at once.
constexpr unsigned widestGroup = 3;

}  // namespace

// Fills the texture bound to the active unit. An empty `premultiplied` means that the work is
// still to be done here; single-channel pictures ignore it.
void GlTextures::Upload(Texture& texture, std::vector<uint8_t> premultiplied) {
    const Picture& picture = texture.Pixels();
    // By default rows are taken to start at multiples of 4 bytes, which would skew a
    // single-channel picture 5 pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (picture.channels == 1) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, picture.width, picture.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                     picture.bytes.data());
    } else {
        if (premultiplied.empty()) premultiplied = Premultiplied(picture.bytes);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.width, picture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     premultiplied.data());
    }
    // OpenGL has its own copy of the bytes by now, and nothing below reads `picture`.
    texture.DropDecodedPixels();

    const bool mipmapped = texture.Filter() == TextureFilter::Mipmapped;
    const GLint filter = texture.Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Level 3 is an eighth of the full width, so 1024 pixels shrink to 128 and no further.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmapped ? lastMipLevel : 0);
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

GlTextures::~GlTextures() {
    for (const auto& [source, copy] : copies) copy.Release();
}

void GlTextures::Bind(Texture& texture, int unit) {
    Copy& copy = copies[&texture];
    if (!copy.texture) {
        copy.source = &texture;
        glGenTextures(1, &copy.texture);
    }
    // The unit comes first, since binding and uploading both act on the active one.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    // The version is noted only after the upload, so one that throws is tried again at the next
    // Bind.
    if (copy.version != texture.Version()) Upload(texture, {});
    copy.version = texture.Version();
}

bool GlTextures::Stale(Texture& texture) const {
    const auto copy = copies.find(&texture);
    return copy == copies.end() || copy->second.version != texture.Version();
}

void GlTextures::UploadAhead(std::span<Texture* const> used) {
    std::vector<Texture*> waiting;
    for (Texture* texture : used) {
        // Duplicates are dropped so that no two threads decode the same texture. Those already
        // decoded are left to Bind.
        if (Stale(*texture) && !texture->Decoded() && std::ranges::find(waiting, texture) == waiting.end())
            waiting.push_back(texture);
    }
    if (waiting.size() < 2) return;
    // hardware_concurrency may return 0 when it cannot tell; the clamp makes that 1. With a width
    // of 3, seven textures go as 3, 3 and 1.
    const size_t width = std::clamp(std::thread::hardware_concurrency(), 1u, widestGroup);
    for (size_t first = 0; first < waiting.size(); first += width) {
        const auto group = std::span(waiting).subspan(first, std::min(width, waiting.size() - first));
        std::vector<std::vector<uint8_t>> premultiplied(group.size());
        {
            // Each thread writes only to its own slot, and the slots never move. The closing brace
            // joins the threads, so all are done before the results are read.
            std::vector<std::jthread> decoders;
            for (size_t i = 0; i < group.size(); ++i) {
                decoders.emplace_back([texture = group[i], &ready = premultiplied[i]] {
                    try {
                        const Picture& picture = texture->Pixels();
                        if (picture.channels == 4) ready = Premultiplied(picture.bytes);
                    } catch (const std::exception&) {
                        // Bind decodes it again, and reports what is wrong.
                    }
                });
            }
        }
        for (size_t i = 0; i < group.size(); ++i) {
            Texture& texture = *group[i];
            // One that failed to decode keeps its old version, and so is still stale when Bind
            // meets it.
            if (!texture.Decoded()) continue;
            Copy& copy = copies[&texture];
            if (!copy.texture) {
                copy.source = &texture;
                glGenTextures(1, &copy.texture);
            }
            glBindTexture(GL_TEXTURE_2D, copy.texture);
            Upload(texture, std::move(premultiplied[i]));
            copy.version = texture.Version();
        }
    }
}

// Bind comes first so that the texture has storage to attach. Only the call that creates the
// framebuffer leaves it bound, so callers must bind what they get.
unsigned GlTextures::FramebufferOf(Texture& texture) {
    Bind(texture, 0);
    Copy& copy = copies[&texture];
    if (copy.framebuffer) return copy.framebuffer;

    glGenRenderbuffers(1, &copy.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, copy.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.Width(), texture.Height());
    glGenFramebuffers(1, &copy.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, copy.stencil);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Fail("The graphics driver cannot draw into a texture of {} by {} pixels", texture.Width(), texture.Height());
    }
    return copy.framebuffer;
}

void GlTextures::Sweep() {
    std::erase_if(copies, [](const auto& entry) {
        if (!entry.second.source) entry.second.Release();
        return !entry.second.source;
    });
}

// OpenGL ignores the name 0, so a copy that never had a framebuffer needs no test. The names are
// not reset: the entry must go afterwards.
void GlTextures::Copy::Release() const {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &stencil);
    glDeleteTextures(1, &texture);
}
