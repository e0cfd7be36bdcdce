/*
 * Shows short texts in the world out of two pools. A static Show takes an item, which wakes it,
 * and then sets its string and, for numbers, its colour through the cached textMesh. Waking resets
 * the scale and schedules the motion: numbers rise, words shrink away. The reset matters because
 * items are reused, and a word's last use may have ended at scale 0.
 */
#include "game/core/presentation/floating_text.h"

#include "engine/anim/tween.h"
#include "engine/render/world_text.h"
#include "game/core/pools/pool_managers.h"

COMPONENT(FloatingText, Component, FIELDS(textMesh));
COMPONENT(SingleNumEffect, FloatingText);
COMPONENT(TextEffect, FloatingText);
COMPONENT(MachineOilSpeedAdditionalDataTextContainer, Component);

void FloatingText::FetchText(int order) {
    textMesh = GetInChildren<WorldText>();
    textMesh->order = order;
}

void FloatingText::SetString(std::string_view text) { textMesh->text = text; }

void FloatingText::SetColor(Color color) { textMesh->color = color; }

Ref<SingleNumEffect> SingleNumEffect::Show(std::string_view text, Vec3 position, Color color) {
    const auto number = ObjectPoolManager::numEffectPool->TakeAt<SingleNumEffect>(position);
    number->SetString(text);
    number->SetColor(color);
    return number;
}

void SingleNumEffect::OnEnable() {
    node->SetLocalScale(1);
    After(0.01f, &SingleNumEffect::MoveUp);  // By then the taker has placed it.
}

void SingleNumEffect::SetSize(float size) { textMesh->node->SetLocalScale(size); }

// The target is absolute and read at this moment: from y = 2 it rises to 3. Read in OnEnable, it
// would be based on the place of the previous use.
void SingleNumEffect::MoveUp() { TweenMoveY(node, Position().y + 1, 1); }

Ref<TextEffect> TextEffect::Show(std::string_view text, Vec3 position) {
    const auto word = ObjectPoolManager::textEffectPool->TakeAt<TextEffect>(position);
    word->SetString(text);
    return word;
}

void TextEffect::OnEnable() {
    node->SetLocalScale(1);
    After(1, &TextEffect::FadeOut);
}

void TextEffect::FadeOut() { TweenScale(node, 0, 0.5f); }

void MachineOilSpeedAdditionalDataTextContainer::OnStart() { GetInChildren<WorldText>()->order = 10; }
