#include "game/ui_round/panels/panel_fade_in.h"

#include "engine/anim/tween.h"
#include "engine/ui/rect_transform.h"

COMPONENT(PanelFadeIn, Component, FIELDS(transforms, ignoreTransforms));

Routine PanelFadeIn::Open() {
    node->SetLocalScale({0, 1, 1});
    co_await RealSeconds(0.01f);
    TweenScale(node, 1, 0.15f).RealTime();

    transforms.clear();
    for (Node* child : node->Children()) {
        const auto part = child->Get<RectTransform>();
        if (!part || !child->ActiveSelf() || std::ranges::count(ignoreTransforms, part)) continue;
        transforms.push_back(part);
        child->SetLocalScale(0);
    }
    co_await RealSeconds(0.1f);
    for (const auto parts = transforms; const auto& part : parts) {
        if (part) TweenScale(part->node, 1, 0.15f).RealTime();
        co_await RealSeconds(0.025f);
    }
}
