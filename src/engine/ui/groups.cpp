/*
 * Both widgets act by changing the Appearance they are handed: one its tint and pointer flag, the
 * other its clip.
 */
#include "engine/ui/groups.h"

#include "engine/ui/canvas.h"

COMPONENT(CanvasGroup, Widget, FIELDS(alpha, catchesPointer));
COMPONENT(ClipRect, Widget, FIELDS(inset));

void CanvasGroup::SetTint(Color tint) {
    shade = tint;
    alpha = tint.a;
}

void CanvasGroup::Style(Appearance& appearance) const {
    appearance.tint = appearance.tint * GetTint();
    // Can only switch catching off, never back on inside a group that refused it.
    appearance.catchesPointer &= catchesPointer;
}

void ClipRect::Style(Appearance& appearance) const {
    Bounds clip = ScreenBounds(*node);
    clip = Bounds::Around(clip.Center(), glm::max(clip.Size() - 2 * inset * Canvas::Scale(), 0.f));
    if (appearance.clip) {
        clip.min = glm::max(clip.min, appearance.clip->min);
        // Rectangles that do not meet give an empty clip, not an inverted one: 0 to 10 within 20
        // to 30 becomes 20 to 20.
        clip.max = glm::max(clip.min, glm::min(clip.max, appearance.clip->max));
    }
    appearance.clip = clip;
}
