#pragma once

#include "engine/ui/rect_transform.h"

/// The root of a piece of interface. It covers the screen whatever its parent is, with its origin at the centre, and
/// is scaled so that the design size always fits: below it, world positions are screen pixels.
class Canvas : public RectTransform {
public:
    static constexpr Vec2 desktopSize{1920, 1080};
    static constexpr Vec2 touchSize{1440, 2560};

    int order = 0;  ///< Higher is in front; of two equals, the one enabled later.

    void OnCreate() override { FitScreen(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { FitScreen(); }

    /// Screen pixels per canvas unit.
    static float Scale();
    /// Follows the screen's size, and lays out what is below.
    void LayOut();

private:
    void FitScreen();

    Vec2 fittedScreen;
};
