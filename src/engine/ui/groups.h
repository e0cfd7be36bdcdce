#pragma once

#include "engine/scene/tintable.h"
#include "engine/ui/widget.h"

/// Fades or darkens a node together with its descendants. To tweens and clips, its shade and alpha are one colour.
class CanvasGroup : public Widget, public Tintable {
public:
    float alpha = 1;
    bool catchesPointer = true;  ///< False lets the pointer through all of them.

    Color GetTint() const override { return shade.WithAlpha(alpha); }
    void SetTint(Color tint) override;
    void Style(Appearance& appearance) const override;

private:
    Color shade;
};

/// Hides, also from the pointer, whatever of the node's descendants lies outside its upright rectangle.
class ClipRect : public Widget {
public:
    float inset = 0;  ///< Keeps them off the node's own edge.

    void Style(Appearance& appearance) const override;
};
