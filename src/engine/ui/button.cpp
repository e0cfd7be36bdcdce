/*
 * The pointer steps and Submit only record state and fire actions. Arrange then eases `light` and
 * `depth` by a quarter per pass, and Style turns them into tint, flash and shift without storing
 * anything.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

COMPONENT(Button, Widget, FIELDS(onClick, onPress, onRelease, interactable), OPERATIONS(Submit));

namespace {
constexpr float easePerFrame = 0.25f;
constexpr float hoverFlash = 0.1f;
constexpr float pressDepth = 4;
constexpr Color pressedTint{0.82f, 0.82f, 0.86f};
constexpr Color greyedTint{0.55f, 0.55f, 0.62f};
}  // namespace

void Button::Submit() {
    if (!Enabled() || !interactable) return;
    // Set before Click, since a handler may disable the button and OnDisable must have the last
    // word. Arrange eases it back: 1, 0.75, 0.5, 0.25, 0.
    depth = 1;
    Click();
}

void Button::OnDisable() {
    hovering = 0;
    held = false;
    light = depth = 0;
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable) return;
    held = true;
    if (const auto& notify = Service<Ui>().buttonPressed) notify(*this);
    onPress.Invoke(*node);
}

void Button::OnPointerUp(const PointerEvent&) {
    // A release without an accepted press, or after OnDisable dropped it, invokes nothing.
    if (std::exchange(held, false)) onRelease.Invoke(*node);
}

void Button::Arrange() {
    light = MoveTowards(light, hovering > 0 && interactable ? 1 : 0, easePerFrame);
    depth = held ? 1 : MoveTowards(depth, 0, easePerFrame);
}

void Button::Style(Appearance& appearance) const {
    appearance.tint = appearance.tint * (interactable ? Lerp(Color::white, pressedTint, depth) : greyedTint);
    appearance.flash = hoverFlash * light * (1 - depth);
    appearance.shift.y -= pressDepth * depth * Canvas::Scale();
}

void Button::Click() {
    onClick.Invoke(*node);
    if (clicked) clicked();
}
