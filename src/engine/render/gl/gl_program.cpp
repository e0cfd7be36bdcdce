/*
 * Compiles the shader in variants, each made the first time it is needed, and puts the right one
 * in use. Use chooses a variant by its number of samplers and whether it cuts out, Link builds it
 * from the two sources behind a prelude of defines, and the map keeps it until the destructor.
 * Texture units belong to the program and are set once at linking, while the view is set at every
 * Use. All of it, the destructor included, needs the context to be current.
 */
#include "engine/render/gl/gl_program.h"

#include <epoxy/gl.h>
#include <fmt/core.h>

#include <bit>
#include <stdexcept>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/fonts.h"

namespace {

// The style is flat because the fragment shader compares its slot and fill with ==, which
// interpolated values could miss.
constexpr const char* vertexSource = R"(
uniform vec4 view;  // centre, 1 / half size
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inStyle;
out vec2 uv;
out vec4 color;
flat out vec4 style;

void main() {
    gl_Position = vec4((inPosition - view.xy) * view.zw, 0.0, 1.0);
    uv = inUv;
    color = inColor;
    style = vec4(inStyle.xy, inStyle.zw / 255.0);
}
)";

// Colours are premultiplied by alpha, so light is simply colour without alpha and one blend function serves all.
// `style` is DrawList::Style: texture slot, fill, additive, and flash or a glyph's edge.
constexpr const char* fragmentSource = R"(
precision highp float;
uniform sampler2D textures[TEXTURE_COUNT];
in vec2 uv;
in vec4 color;
flat in vec4 style;
out vec4 result;

const float sharpen = -0.5;
#define SAMPLE_SLOT(n) if (style.x == float(n)) return texture(textures[n], uv, sharpen);

vec4 Sample() {
#if TEXTURE_COUNT > 4
    SAMPLE_SLOT(7) SAMPLE_SLOT(6) SAMPLE_SLOT(5) SAMPLE_SLOT(4)
#endif
#if TEXTURE_COUNT > 2
    SAMPLE_SLOT(3) SAMPLE_SLOT(2)
#endif
#if TEXTURE_COUNT > 1
    SAMPLE_SLOT(1)
#endif
    return texture(textures[0], uv, sharpen);
}

void main() {
    vec4 texel = Sample();
    vec2 uvPerPixel = vec2(length(dFdx(uv)), length(dFdy(uv)));
    float acrossPerPixel = length(vec2(dFdx(uv.y), dFdy(uv.y)));
    float flash = style.w;
    if (style.y == FILL_GLYPH) {
        float fieldPerPixel = 0.5 * (uvPerPixel.x + uvPerPixel.y) * FIELD_PER_UV;
        texel = vec4(clamp((texel.r - style.w) / max(fieldPerPixel, 1e-5) + 0.5, 0.0, 1.0));
        flash = 0.0;
    } else if (style.y == FILL_SOLID) {
        texel = vec4(clamp(min(uv.y, 1.0 - uv.y) / max(acrossPerPixel, 1e-5), 0.0, 1.0));
    }
#if CUT_OUT
    if (texel.a < 0.5) discard;
#endif
    result = vec4(mix(texel.rgb * color.rgb, vec3(texel.a), flash), texel.a * (1.0 - style.z)) * color.a;
}
)";

// Compiles one stage and attaches it to the program, or throws with the driver's log, cut to fit
// the buffer.
void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on with the program.

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    char log[1024] = "";
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("The graphics driver cannot compile our shader: {}", log));
}

GLuint Link(int textureCount, bool cutOut) {
    // The prelude goes first because #version must open the source. The fills are written as 1.0
    // and not 1, since GLSL ES does not convert integers to floats in a comparison.
    const std::string prelude = fmt::format(
        "#version 300 es\n#define TEXTURE_COUNT {}\n#define CUT_OUT {:d}\n"
        "#define FILL_GLYPH {}.0\n#define FILL_SOLID {}.0\n#define FIELD_PER_UV {:f}\n",
        textureCount, cutOut, int(DrawList::Fill::Glyph), int(DrawList::Fill::Solid),
        Fonts::pageSize / (2 * Fonts::spread * Fonts::texelsPerEm));
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, prelude + vertexSource);
    Attach(program, GL_FRAGMENT_SHADER, prelude + fragmentSource);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("The graphics driver cannot link our shader");

    // Sampler n reads texture unit n, so a batch's slot is also the unit to bind its texture to.
    // glUniform sets the program in use, hence glUseProgram before it.
    constexpr GLint units[DrawList::maxTextureSlots] = {0, 1, 2, 3, 4, 5, 6, 7};
    glUseProgram(program);
    glUniform1iv(glGetUniformLocation(program, "textures"), textureCount, units);
    return program;
}

}  // namespace

GlPrograms::~GlPrograms() {
    for (const auto& [variant, program] : programs) glDeleteProgram(program.id);
}

void GlPrograms::Use(int textureCount, bool cutOut, const Bounds& view) {
    // Rounding up to a power of two keeps the variants few and matches the #if steps in the
    // shader: 3 textures use the program for 4, and 5 the one for 8.
    const int samplers = int(std::bit_ceil(unsigned(textureCount)));
    Program& program = programs[{samplers, cutOut}];
    // A new map entry has id 0. If Link throws, it stays 0 and the next Use tries again.
    if (!program.id) {
        program.id = Link(samplers, cutOut);
        program.viewLocation = glGetUniformLocation(program.id, "view");
    }
    glUseProgram(program.id);
    // The scale is 1 / half size: a view 20 wide gives 0.1, so a point 10 right of the centre
    // lands on 1, the target's edge.
    glUniform4f(program.viewLocation, view.Center().x, view.Center().y, 2 / view.Size().x, 2 / view.Size().y);
}
