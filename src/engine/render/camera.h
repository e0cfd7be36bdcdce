#pragma once

#include "engine/scene/component.h"

class RenderTexture;

/// Shows an upright rectangle of the world around its node, on the screen or in a texture. Screen positions are
/// pixels from the bottom left. Turning the node rolls the picture, for shakes, but not those positions.
class Camera : public Component {
public:
    float orthographicSize = 5;  ///< Half the height of the view, in world units.
    LayerMask layers;
    Color background = Color::Hex(0x171329);
    Ref<RenderTexture> target;
    int order = 0;  ///< Of several on the screen, the lowest clears it and the others draw over it.

    /// The enabled camera of lowest order that draws on the screen; empty if there is none.
    static Ref<Camera> Main();

    /// Width over height.
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    Vec2 PixelSize() const;
    Vec2 ViewSize() const { return Vec2(Aspect(), 1) * (2 * orthographicSize); }
    /// The part of the world in view.
    Bounds View() const { return Bounds::Around(Position(), ViewSize()); }
    Vec3 WorldToScreen(Vec3 world) const;
    /// At z = 0.
    Vec3 ScreenToWorld(Vec2 screen) const;

    void OnEnable() override;
    void OnDisable() override;
};
