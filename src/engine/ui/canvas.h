#pragma once

#include "engine/ui/rect_transform.h"

/// The root of a piece of interface. It covers the screen whatever its parent is, with its origin at the centre, and
/// is scaled so that the design size always fits: below it, world positions are screen pixels. A canvas may stand
/// inside another, and is then drawn by itself in its own order.
class Canvas : public RectTransform {
public:
    static constexpr Vec2 desktopSize{1920, 1080};
    static constexpr Vec2 touchSize{1440, 2560};

    int order = 0;  ///< Higher is in front; of two equals, the one enabled later.
    /// On a touch screen held sideways, the design size is turned on its side too, so that what is below stays a thumb
    /// wide; it is laid out for that shape (see TurnedPose). Otherwise the upright design fits the screen's height.
    bool turns = false;

    void OnCreate() override { FitScreen(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { FitScreen(); }

    /// Screen pixels per canvas unit, on a canvas that does not turn.
    static float Scale();
    /// Whether the screen is a touch screen held sideways, where a canvas that turns is turned.
    static bool Sideways();
    /// Screen pixels per canvas unit, on a canvas that is turned.
    static float TurnedScale();
    /// Whether this canvas is laid out for a touch screen held sideways.
    bool Turned() const;
    /// Screen pixels per unit of this canvas.
    float OwnScale() const;
    /// Follows the screen's size, and lays out what is below.
    void LayOut();

private:
    void FitScreen();

    Vec2 fittedScreen;
};

/// Whether the node stands on a canvas laid out for a touch screen held sideways.
bool OnTurnedCanvas(const Node& node);
/// Whether the node's canvas stands otherwise than `sideways` tells, the phone having turned since: it is then laid out
/// at once, not at the frame's end, so that what code places after can follow the turned screen. For a panel's late
/// frame, before it places its parts anew.
bool CanvasTurnedFrom(const Node& node, bool sideways);
