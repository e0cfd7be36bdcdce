/*
 * Shows a value by moving anchors to its fraction of the range, and turns a pointer position back
 * into a value.
 */
#include "engine/ui/slider.h"

#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"

COMPONENT(Slider, Widget, FIELDS(minValue, maxValue, value, vertical, fill, handle));
COMPONENT(SliderGrip, Component, FIELDS(onChange));

void Slider::Arrange() {
    // False and true serve as the indices of x and y.
    const int axis = vertical;
    if (fill) fill->Rect().anchor.max[axis] = Fraction();
    if (handle) handle->anchor.min[axis] = handle->anchor.max[axis] = Fraction();
}

void SliderGrip::OnPointerDrag(const PointerEvent& event) {
    Slider& slider = *Get<Slider>();
    const int axis = slider.vertical;
    const Bounds track = ScreenBounds(slider.handle ? *slider.handle->node->Parent() : *node);
    const float fraction = InverseLerp(track.min[axis], track.max[axis], event.position[axis]);
    // On a track from 100 to 300, a pointer at 150 gives 0.25, which is 2.5 in a range from 0 to
    // 10.
    const float value = Lerp(slider.minValue, slider.maxValue, fraction);
    // The value is stored before the action runs, and an unchanged value invokes nothing.
    if (std::exchange(slider.value, value) != value) onChange.Invoke(*node, FormatNumber(value));
}
