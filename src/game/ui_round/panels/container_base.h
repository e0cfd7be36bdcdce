#pragma once

#include "engine/scene/component.h"

/// A card that grows under the pointer and acts when it is pressed.
class ContainerBase : public Component {
public:
    bool got = false;  ///< Taken or bought: it no longer answers hovering.

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override { PointDown(); }
    virtual void PointDown() {}
};
