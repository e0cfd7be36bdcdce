#pragma once

#include "engine/render/frame.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_textures.h"

/// Draws frames with OpenGL ES 3. It is made, used and destroyed while one context is current.
class GlDevice {
public:
    /// A software rasteriser pays for every texture of a batch at every pixel, and next to nothing for a draw call; so
    /// there, this is set and batches are split again wherever the texture changes.
    bool splitBatches = false;

    GlDevice();
    ~GlDevice();

    /// Draws into the window, which needs a stencil buffer.
    void Draw(const Frame& frame);
    /// Draws off screen and reads the result back.
    Picture Capture(const Frame& frame);

private:
    /// A null target is the window.
    void DrawFrame(const Frame& frame, Texture* screen);
    void DrawShapes(const DrawList& list);
    void UploadQuads(const DrawList& list);
    void DrawQuads(size_t first, size_t count, std::span<Texture* const> slots);

    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    size_t indexedQuads = 0;
    GlPrograms programs;
    GlTextures textures;
};
