/*
 * Scales a card up slightly under the pointer and back again, until `got` is set.
 */
#include "game/ui_round/panels/container_base.h"

#include "engine/anim/tween.h"

COMPONENT(ContainerBase, Component, FIELDS(got), OPERATIONS(PointDown));

void ContainerBase::OnPointerEnter(const PointerEvent&) {
    if (!got) TweenScale(node, 1.05f, 0.15f).RealTime();
}

// A card taken while enlarged is not shrunk here, so this can't disturb its later scaling.
void ContainerBase::OnPointerExit(const PointerEvent&) {
    if (!got) TweenScale(node, 1, 0.15f).RealTime();
}
