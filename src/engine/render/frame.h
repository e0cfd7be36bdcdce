#pragma once

#include "engine/render/draw_list.h"

/// Everything that one picture shows, ready for the graphics device.
struct Frame {
    /// What one camera sees.
    struct Pass {
        Texture* target = nullptr;  ///< Null for the screen.
        std::optional<Color> clear;
        DrawList shapes;
    };

    Vec2 size;                 ///< Of the screen, in pixels.
    std::vector<Pass> passes;  ///< Those that draw into textures come first.
    DrawList overlay;          ///< The interface, in screen pixels, on top of all.
};
