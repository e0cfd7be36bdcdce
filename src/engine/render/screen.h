#pragma once

#include "engine/base/math.h"
#include "engine/base/services.h"

/// The picture that the player sees. The application keeps the service's `size` up to date.
struct Screen {
    Vec2 size{1920, 1080};  ///< In pixels.

    static Vec2 Size() { return Service<Screen>().size; }
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
};
