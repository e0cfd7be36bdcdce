/*
 * Draws a frame with OpenGL: the passes in order, then the overlay on the screen or on a texture
 * that stands in for it. Each list's quads are uploaded whole, then drawn batch by batch, with
 * clip, masking and program set anew for each batch. The vertex array and both buffers stay bound
 * from the constructor on, and the uploads and draws rely on that, so a context must be current
 * throughout.
 */
#include "engine/render/gl/gl_device.h"

#include <epoxy/gl.h>

#include <bit>

namespace {

void Attribute(GLuint location, GLint count, GLenum type, bool normalized, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalized, sizeof(DrawList::Vertex), reinterpret_cast<void*>(offset));
}

void ApplyClip(const std::optional<Bounds>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // Rounds the corners rather than the size, so that clips sharing an edge still meet: 10.4 to
    // 20.6 becomes 10 to 21. An inverted clip becomes empty, since glScissor rejects negative
    // sizes.
    const Vec2 corner = glm::round(clip->min), size = glm::max(glm::round(clip->max) - corner, 0.f);
    glEnable(GL_SCISSOR_TEST);
    glScissor(RoundToInt(corner.x), RoundToInt(corner.y), RoundToInt(size.x), RoundToInt(size.y));
}

void ApplyMasking(Masking masking) {
    const bool writing = masking == Masking::Write;
    // Set before the early return, so that colour comes back after a batch of masks, which writes
    // only 1s into the stencil.
    glColorMask(!writing, !writing, !writing, !writing);
    if (masking == Masking::None) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(writing ? GL_ALWAYS : masking == Masking::Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, writing ? GL_REPLACE : GL_KEEP);
}

/// Also forgets the masks of the pass before.
void BeginPass(GLuint framebuffer, Vec2 size, std::optional<Color> clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, RoundToInt(size.x), RoundToInt(size.y));
    // glClear obeys the scissor and the colour mask, so what the last batch left must be undone
    // first.
    ApplyClip({});
    ApplyMasking(Masking::None);
    if (clear) glClearColor(clear->r * clear->a, clear->g * clear->a, clear->b * clear->a, clear->a);
    glClear(GL_STENCIL_BUFFER_BIT | (clear ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace

GlDevice::GlDevice() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    splitBatches = name && Contains(name, "llvmpipe");

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    // Bound before the index buffer, because the vertex array records that binding.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    Attribute(0, 2, GL_FLOAT, false, offsetof(DrawList::Vertex, position));
    Attribute(1, 2, GL_FLOAT, false, offsetof(DrawList::Vertex, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(DrawList::Vertex, color));
    Attribute(3, 4, GL_UNSIGNED_BYTE, false, offsetof(DrawList::Vertex, style));
    glEnable(GL_BLEND);
    // Colours are premultiplied by alpha, as the clear colour is too. A fragment with colour but
    // zero alpha therefore adds light without a change of blending.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlDevice::~GlDevice() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

void GlDevice::Draw(const Frame& frame) { DrawFrame(frame, nullptr); }

Picture GlDevice::Capture(const Frame& frame) {
    Texture screen(RoundToInt(frame.size.x), RoundToInt(frame.size.y));
    DrawFrame(frame, &screen);
    Picture& picture = screen.EditPixels();
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    for (size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) picture.bytes[alpha] = 255;
    // The picture is a reference into the local texture; moving it out spares a copy of the
    // pixels.
    return std::move(picture);
}

void GlDevice::DrawFrame(const Frame& frame, Texture* screen) {
    textures.Sweep();
    std::vector<Texture*> used;
    const auto note = [&used](const DrawList& list) {
        for (const DrawList::Batch& batch : list.Batches())
            used.insert(used.end(), batch.textures.begin(), batch.textures.begin() + batch.textureCount);
    };
    for (const Frame::Pass& pass : frame.passes) note(pass.shapes);
    note(frame.overlay);
    textures.UploadAhead(used);
    const GLuint screenBuffer = screen ? textures.FramebufferOf(*screen) : 0;
    bool screenDrawn = false;
    // Passes into textures must come before those to the screen: the overlay goes to whichever
    // framebuffer was bound last, and Capture reads from that one.
    for (const Frame::Pass& pass : frame.passes) {
        if (pass.target) {
            BeginPass(textures.FramebufferOf(*pass.target), pass.target->Size(), pass.clear);
        } else {
            BeginPass(screenBuffer, frame.size, pass.clear);
            screenDrawn = true;
        }
        DrawShapes(pass.shapes);
    }
    if (!screenDrawn) BeginPass(screenBuffer, frame.size, Color::black);
    DrawShapes(frame.overlay);
}

void GlDevice::DrawShapes(const DrawList& list) {
    UploadQuads(list);
    for (const DrawList::Batch& batch : list.Batches()) {
        ApplyClip(batch.clip);
        ApplyMasking(batch.masking);
        programs.Use(splitBatches ? 1 : batch.textureCount, batch.masking == Masking::Write, list.View());
        if (!splitBatches) {
            DrawQuads(batch.firstQuad, batch.quadCount, batch.textures);
            continue;
        }
        // Splitting draws each run of quads with the same slot by itself, its texture on unit 0,
        // and keeps the drawing order: slots 0, 0, 1, 0 make three draws. A quad's first vertex
        // speaks for all four.
        const auto slotOf = [&](size_t quad) { return list.Quads()[quad][0].style.slot; };
        const size_t end = batch.firstQuad + batch.quadCount;
        for (size_t first = batch.firstQuad, next = first; first < end; first = next) {
            while (next < end && slotOf(next) == slotOf(first)) ++next;
            DrawQuads(first, next - first, std::span(batch.textures).subspan(slotOf(first), 1));
        }
    }
}

void GlDevice::UploadQuads(const DrawList& list) {
    const auto quads = std::span(list.Quads());
    glBufferData(GL_ARRAY_BUFFER, quads.size_bytes(), quads.data(), GL_STREAM_DRAW);
    if (quads.size() <= indexedQuads) return;

    // The indices follow one pattern whatever the list, so they are rebuilt only to grow. Rounding
    // up to a power of two, 1000 quads to 1024, keeps a slowly growing list from rebuilding them
    // each time.
    indexedQuads = std::bit_ceil(quads.size());
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < indexedQuads; ++quad) {
        for (GLuint corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

void GlDevice::DrawQuads(size_t first, size_t count, std::span<Texture* const> slots) {
    for (int unit = 0; unit < std::ssize(slots); ++unit) {
        if (slots[unit]) textures.Bind(*slots[unit], unit);
    }
    // The offset is in bytes into the index buffer: quad 10 starts at 10 * 6 * 4 = 240.
    glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * 6 * sizeof(GLuint)));
}
