/*
 * Flips the state before onChange and the button's own click run, so both find the new one.
 */
#include "engine/ui/toggle.h"

COMPONENT(Toggle, Button, FIELDS(isOn, onMark, onChange));

void Toggle::Arrange() {
    Button::Arrange();
    if (onMark) onMark->SetActive(isOn);
}

void Toggle::Click() {
    isOn = !isOn;
    onChange.Invoke(*node, isOn ? "true" : "false");
    Button::Click();
}
