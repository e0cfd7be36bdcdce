#pragma once

#include "engine/scene/action.h"
#include "engine/ui/widget.h"

class Image;
class RectTransform;

/// A bar that shows where a value lies in a range. The player can move it only if a SliderGrip stands beside it.
class Slider : public Widget {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;  ///< Shown as if it were within the range.
    bool vertical = false;
    Ref<Image> fill;            ///< Spans its parent from the start up to the value.
    Ref<RectTransform> handle;  ///< Optional; anchored at the value.

    void SetValue(float newValue) { value = std::clamp(newValue, minValue, std::max(minValue, maxValue)); }
    /// From 0 to 1.
    float Fraction() const { return InverseLerp(minValue, maxValue, value); }

    void Arrange() override;
};

/// Lets the pointer set the node's Slider.
class SliderGrip : public Component {
public:
    Action onChange;  ///< Given the new value.

    void OnPointerDown(const PointerEvent& event) override { OnPointerDrag(event); }
    void OnPointerDrag(const PointerEvent& event) override;
};
