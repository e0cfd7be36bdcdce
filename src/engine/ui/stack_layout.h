#pragma once

#include "engine/ui/widget.h"

/// Lines up the node's active children that have a RectTransform: left to right, or top to bottom.
class StackLayout : public Widget {
public:
    enum class Direction { Row, Column };

    Direction direction = Direction::Row;
    float spacing = 16;
    int perLine = 0;    ///< Above zero, a new line begins after so many children, which makes a grid.
    Vec2 align{0.5f};   ///< Where the children gather in the rectangle, in shares from its bottom left corner.
    Vec2 padding;       ///< Kept free on both sides of each axis.
    bool grow = false;  ///< Makes the rectangle just hold the children, along the axis on which more would be added.

    void Arrange() override;
};
