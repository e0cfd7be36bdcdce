/*
 * Spawns the label, fills in the WorldText found among its children, and leaves the tween and the
 * delayed destroy to finish it, so callers keep no reference.
 */
#include "game/surface_mode/rising_text.h"

#include "engine/anim/tween.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"

void RisingText(std::string_view path, Vec3 position, const std::string& text, float rise, float seconds,
                float lifetime, const Color* color) {
    const Ref<Node> label = Spawn(path, position);
    if (const auto words = label->GetInChildren<WorldText>()) {
        words->text = text;
        if (color) words->color = *color;
    }
    TweenMoveY(label, position.y + rise, seconds);
    label->DestroyAfter(lifetime);
}
