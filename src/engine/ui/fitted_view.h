#pragma once

#include "engine/scene/component.h"

/// Zooms the node's camera as the canvas is scaled, so that the world and the interface line up on any screen.
class FittedView : public Component {
public:
    float size = 5;  ///< The orthographic size on a screen of the canvas's design shape.

    void OnCreate() override { OnLateFrame(); }
    void OnLateFrame() override;
};
