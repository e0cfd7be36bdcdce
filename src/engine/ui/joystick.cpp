/*
 * The first finger down owns the stick until it lifts or the component is disabled; events of
 * others are ignored.
 */
#include "engine/ui/joystick.h"

#include "engine/ui/pointer_event.h"

COMPONENT(Joystick, Component, FIELDS(base, knob, range, deadZone));

void Joystick::OnDisable() {
    finger.reset();
    direction = {};
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (finger) return;
    finger = event.id;
    base->SetPosition({event.position, 0});
    base->SetActive(true);
}

void Joystick::OnPointerDrag(const PointerEvent& event) {
    if (finger != event.id) return;
    const Vec2 pull = Vec2(base->ToLocal({event.position, 0})) / range;
    // With a range of 130, a pull of 260 gives 2 and is cut to length 1.
    const Vec2 tilt = Length(pull) > 1 ? Normalized(pull) : pull;
    // Inside the dead zone the direction is zero, yet the knob still follows.
    direction = Length(tilt) > deadZone ? tilt : Vec2(0);
    knob->SetLocalPosition({tilt * range, 0});
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (finger == event.id) Release();
}

void Joystick::Release() {
    OnDisable();
    knob->SetLocalPosition({});
    base->SetActive(false);
}
