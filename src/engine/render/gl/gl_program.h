#pragma once

#include <map>
#include <utility>

#include "engine/base/math.h"

/// The one shader that draws everything, compiled on demand for as many textures as a batch uses.
class GlPrograms {
public:
    GlPrograms() = default;
    GlPrograms(const GlPrograms&) = delete;
    ~GlPrograms();

    /// `view` is the part of the plane that fills the target. A `cutOut` program discards what is mostly transparent,
    /// for drawing masks. Throws if the driver rejects the shader.
    void Use(int textureCount, bool cutOut, const Bounds& view);

private:
    struct Program {
        unsigned id = 0;
        int viewLocation = 0;
    };

    std::map<std::pair<int, bool>, Program> programs;
};
