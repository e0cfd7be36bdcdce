#pragma once

#include "engine/scene/component.h"

/// Marks a node of the interface as one that keys and pads can focus. The pointer focuses it too, with a sound.
class ControllerInteractiveButton : public Component {
public:
    bool navigationButton = false;  ///< Preferred as the first focus of its panel.

    /// Presses the node's Button, if it has an enabled one.
    void ButtonClickDown();

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override { PlayPressSound(); }

    static void PlayPressSound();
};
