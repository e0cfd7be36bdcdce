#pragma once

#include "engine/ui/graphic.h"

class Sprite;
class Texture;

/// A picture stretched over the node's rectangle; nine-sliced if the sprite has borders, plain colour if there is none.
class Image : public Graphic {
public:
    enum class Side { Left, Right, Bottom, Top };

    Ref<Sprite> sprite;
    Ref<Texture> texture;     ///< Drawn instead of the sprite: a map, or what a camera sees.
    bool keepAspect = false;  ///< Fits the picture inside the rectangle; then no picture draws nothing.
    bool tiled = false;
    bool additive = false;
    float borderScale = 1;  ///< Of the nine-slice borders, or of the tiles.
    float outset = 0;       ///< Draws so far beyond the rectangle on every side, as glows and rings do.
    float fillAmount = 1;   ///< The share that is shown, from the side `fillFrom`.
    Side fillFrom = Side::Left;

    /// Makes the rectangle as large as the picture's logical size.
    void SetNativeSize();

    void Draw(DrawList& list, const Appearance& inherited) override;

private:
    Vec2 NativeSize() const;
    Bounds FilledPart() const;
};
