/*
 * Swaps a node between two poses when its canvas turns. Arrange acts only on a change of
 * orientation, so code may move the node in between; the upright pose is saved at each turn
 * sideways and given back at the turn upright.
 */
#include "engine/ui/turned_pose.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

COMPONENT(TurnedPose, Widget, FIELDS(position, scale, anchor, pivot, size));

void TurnedPose::Arrange() {
    const auto canvas = node->GetInParents<Canvas>();
    const bool sideways = canvas && canvas->Turned();
    if (sideways == turned) return;
    turned = sideways;
    // Must be read before Take overwrites the node.
    if (turned) upright = Current();
    Take(turned ? Sideways() : upright);
}

void TurnedPose::MoveSideways(Vec2 to) {
    position = to;
    if (turned) Take(Sideways());
}

TurnedPose::Pose TurnedPose::Current() const {
    Pose pose{.position = Vec2(node->LocalPosition()), .scale = node->LocalScale()};
    if (const auto rect = Get<RectTransform>()) {
        pose.position = rect->AnchoredPosition();
        pose.anchor = rect->anchor;
        pose.pivot = rect->pivot;
        pose.size = rect->size;
    }
    return pose;
}

TurnedPose::Pose TurnedPose::Sideways() const {
    Pose pose = upright;
    // NaN marks what was not given. Only x is tested, so a pair is given whole or not at all.
    if (!std::isnan(position.x)) pose.position = position;
    if (!std::isnan(scale)) pose.scale = Vec3(scale);
    if (!std::isnan(anchor.min.x)) pose.anchor = anchor;
    if (!std::isnan(pivot.x)) pose.pivot = pivot;
    if (!std::isnan(size.x)) pose.size = size;
    return pose;
}

void TurnedPose::Take(const Pose& pose) {
    node->SetLocalScale(pose.scale);
    const auto rect = Get<RectTransform>();
    if (!rect) {
        node->SetLocalPosition({pose.position, node->LocalPosition().z});
        return;
    }
    rect->anchor = pose.anchor;
    rect->pivot = pose.pivot;
    // Without a size of its own, the rectangle keeps its current one through both turns.
    if (!std::isnan(size.x)) rect->size = pose.size;
    // Comes after anchor, pivot and size, from which the anchor point is measured; Settle then
    // moves the descendants to suit.
    rect->SetAnchoredPosition(pose.position);
    RectTransform::Settle(*node);
}
