#pragma once

#include "engine/assets/resources.h"

class Sprite;

/// How a renderer is coloured; one without a material is drawn plainly. Changing materials costs no draw call.
class Material : public Resource {
public:
    float additive = 0;  ///< 0 covers what lies behind, 1 adds light to it.
    float flash = 0;     ///< 1 turns the shape into a white silhouette.
    float outline = 0;   ///< Text: the least width of its ink line, in ems.
    Ref<Sprite> sprite;  ///< Lines and trails: shown instead of their own.
};
