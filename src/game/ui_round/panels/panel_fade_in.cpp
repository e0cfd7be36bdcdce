/*
 * Opens a panel in two stages: the node widens from nothing, then its visible children grow one
 * after another. The scales to end at are noted once in OnCreate, because Open itself sets scales
 * to zero and may be started again before an earlier run has finished.
 */
#include "game/ui_round/panels/panel_fade_in.h"

#include "engine/anim/tween.h"
#include "engine/ui/rect_transform.h"

COMPONENT(PanelFadeIn, Component, FIELDS(transforms, ignoreTransforms));

void PanelFadeIn::OnCreate() {
    restScales.emplace_back(node, node->LocalScale());
    for (Node* child : node->Children()) restScales.emplace_back(child, child->LocalScale());
}

Vec3 PanelFadeIn::RestScale(Node& part) const {
    // A child added after OnCreate has no noted scale and ends at 1.
    const auto found = std::ranges::find_if(restScales, [&](const auto& rest) { return rest.first.Get() == &part; });
    return found != restScales.end() ? found->second : Vec3(1);
}

Routine PanelFadeIn::Open() {
    const Vec3 rest = RestScale(*node);
    node->SetLocalScale({0, rest.y, rest.z});
    co_await RealSeconds(0.01f);
    TweenScale(node, rest, 0.15f).RealTime();

    transforms.clear();
    for (Node* child : node->Children()) {
        const auto part = child->Get<RectTransform>();
        // Inactive and ignored children are left out before their scale is set to zero; otherwise
        // nothing would bring it back.
        if (!part || !child->ActiveSelf() || std::ranges::count(ignoreTransforms, part)) continue;
        transforms.push_back(part);
        child->SetLocalScale(0);
    }
    co_await RealSeconds(0.1f);
    // Goes through a copy, since another opening may clear and refill `transforms` during the
    // waits. A part may also be gone by its turn, hence the check. The starts lie 0.025 seconds
    // apart, so the fifth part begins about 0.1 seconds after the first.
    for (const auto parts = transforms; const auto& part : parts) {
        if (part) TweenScale(part->node, RestScale(*part->node), 0.15f).RealTime();
        co_await RealSeconds(0.025f);
    }
}
