#include "engine/ui/groups.h"

#include "engine/ui/rect_transform.h"

COMPONENT(CanvasGroup, Widget, FIELDS(alpha, catchesPointer));
COMPONENT(ClipRect, Widget);

void CanvasGroup::Style(Appearance& appearance) const {
    appearance.tint.a *= alpha;
    appearance.catchesPointer &= catchesPointer;
}

void ClipRect::Style(Appearance& appearance) const {
    Bounds clip = ScreenBounds(*node);
    if (appearance.clip) {
        clip.min = glm::max(clip.min, appearance.clip->min);
        clip.max = glm::max(clip.min, glm::min(clip.max, appearance.clip->max));
    }
    appearance.clip = clip;
}
