#pragma once

#include "engine/scene/tintable.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widget.h"

class DrawList;

/// Something drawn in a node's rectangle: parents before children, siblings in order.
class Graphic : public Widget, public Tintable {
public:
    Color color;
    Ref<Graphic> tintFrom;       ///< Its colour is multiplied in, so that the parts of a card follow the card.
    bool catchesPointer = true;  ///< Also when it is transparent.

    Color GetTint() const override { return color; }
    void SetTint(Color tint) override { color = tint; }

    /// The node's rectangle; a node that had none gets one that fills its parent.
    RectTransform& Rect();
    Color ShownColor(const Appearance& inherited) const;

    /// The list's transform is already the node's.
    virtual void Draw(DrawList& list, const Appearance& inherited) = 0;
};
