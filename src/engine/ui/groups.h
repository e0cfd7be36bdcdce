#pragma once

#include "engine/scene/tintable.h"
#include "engine/ui/widget.h"

/// Fades a node together with its descendants. To tweens and clips, its alpha is a colour's.
class CanvasGroup : public Widget, public Tintable {
public:
    float alpha = 1;
    bool catchesPointer = true;  ///< False lets the pointer through all of them.

    Color GetTint() const override { return Color::white.WithAlpha(alpha); }
    void SetTint(Color tint) override { alpha = tint.a; }
    void Style(Appearance& appearance) const override;
};

/// Hides, also from the pointer, whatever of the node's descendants lies outside its upright rectangle.
class ClipRect : public Widget {
public:
    float inset = 0;  ///< Keeps them off the node's own edge.

    void Style(Appearance& appearance) const override;
};
