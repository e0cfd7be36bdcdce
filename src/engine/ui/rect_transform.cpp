/*
 * Derives a node's rectangle from its parent's and keeps the node at a steady offset from its
 * anchor. Span cuts the parent's area down by margin and anchor, Size adds the node's own size,
 * and Area lays that out around the pivot. anchorPoint remembers where the anchor lay at the last
 * placement, and Settle walks down a tree, moving nodes whose anchor has shifted since.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/scene.h"

COMPONENT(RectTransform, Component, FIELDS(anchor, pivot, size, margin, anchorPoint));

namespace {

struct NamedAnchor {
    std::string_view name;
    Vec4 span;
};

constexpr NamedAnchor namedAnchors[] = {
    {"TopLeft", {0, 1, 0, 1}},       {"Top", {0.5, 1, 0.5, 1}},        {"TopRight", {1, 1, 1, 1}},
    {"Left", {0, 0.5, 0, 0.5}},      {"Center", {0.5, 0.5, 0.5, 0.5}}, {"Right", {1, 0.5, 1, 0.5}},
    {"BottomLeft", {0, 0, 0, 0}},    {"Bottom", {0.5, 0, 0.5, 0}},     {"BottomRight", {1, 0, 1, 0}},
    {"Fill", {0, 0, 1, 1}},          {"FillTop", {0, 1, 1, 1}},        {"FillBottom", {0, 0, 1, 0}},
    {"FillLeft", {0, 0, 0, 1}},      {"FillRight", {1, 0, 1, 1}},      {"FillWidth", {0, 0.5, 1, 0.5}},
    {"FillHeight", {0.5, 0, 0.5, 1}}};

Vec4 ReadSpan(const Data& data) {
    if (data.IsList()) return data.Items().size() == 2 ? Vec4(data.As<Vec2>(), data.As<Vec2>()) : data.As<Vec4>();
    const auto named = std::ranges::find(namedAnchors, data.Text(), &NamedAnchor::name);
    if (named == std::end(namedAnchors)) data.Fail("expected an anchor such as Center, TopLeft, Fill or FillTop");
    return named->span;
}

}  // namespace

void ReadData(const Data& data, Anchor& anchor) {
    const Vec4 span = ReadSpan(data);
    anchor = {{span.x, span.y}, {span.z, span.w}};
}

void RectTransform::OnParentChanged() {
    // Retaken before Settle, so that the node keeps its local position under the new parent
    // instead of shifting by the distance between the two anchors.
    anchorPoint = CurrentAnchorPoint();
    Settle(*node);
}

Vec2 RectTransform::Size() const { return Span().Size() + size; }

void RectTransform::SetSize(Vec2 newSize) {
    // Only the excess over the span is stored: 320 asked for on a span of 300 gives 20.
    const Vec2 added = newSize - Span().Size();
    if (added == size) return;
    size = added;
    Settle(*node);
}

Bounds RectTransform::Area() const {
    const Vec2 extent = Size();
    return {-Pivot() * extent, (1.f - Pivot()) * extent};
}

void RectTransform::SetAnchoredPosition(Vec2 offset) {
    anchorPoint = CurrentAnchorPoint();
    const Vec3 position(anchorPoint + offset, node->LocalPosition().z);
    if (position != node->LocalPosition()) node->SetLocalPosition(position);
}

void RectTransform::PlaceCenter(Vec2 point) { SetAnchoredPosition(point - Area().Center() - CurrentAnchorPoint()); }

void RectTransform::Settle(Node& top, Inactive inactive) {
    if (inactive == Inactive::Skip && !top.ActiveSelf()) return;
    if (const auto rect = top.Get<RectTransform>()) rect->FollowAnchor();
    for (Node* child : top.Children()) Settle(*child, inactive);
}

// The default is the middle of the anchor: TopLeft gives (0, 1), Fill gives (0.5, 0.5).
Vec2 RectTransform::Pivot() const { return pivot == Vec2(atAnchor) ? (anchor.min + anchor.max) * 0.5f : pivot; }

Bounds RectTransform::Span() const {
    const Ref<Node> parent = node->Parent();
    Bounds room = parent ? AreaOf(*parent) : Bounds{};
    // On a parent from 0 to 400, margins of 20 left and 30 right leave 20 to 370; an anchor from
    // 0.5 to 1 then spans 195 to 370.
    room.min += Vec2(margin.x, margin.w);
    room.max -= Vec2(margin.z, margin.y);
    return {room.min + room.Size() * anchor.min, room.min + room.Size() * anchor.max};
}

Vec2 RectTransform::CurrentAnchorPoint() const {
    const Bounds span = Span();
    return span.min + span.Size() * Pivot();
}

void RectTransform::FollowAnchor() {
    // The offset is read against the old anchorPoint before SetAnchoredPosition replaces it: a
    // node at 60 whose anchor went from 50 to 80 lands at 90.
    if (CurrentAnchorPoint() != anchorPoint) SetAnchoredPosition(AnchoredPosition());
}

Bounds AreaOf(const Node& node) {
    const auto rect = node.GetInParents<RectTransform>();
    return rect ? rect->Area() : Bounds{};
}

Bounds ScreenBounds(const Node& node) {
    const Bounds area = AreaOf(node);
    const Pose& pose = node.WorldPose();
    const Vec2 half = area.Size() * 0.5f;
    // Absolute values keep a turned or mirrored axis from shrinking the box: at scale 1, 200 by
    // 100 turned a quarter reaches 50 by 100 from its centre.
    const Vec2 reach = glm::abs(Vec2(pose.axes[0]) * half.x) + glm::abs(Vec2(pose.axes[1]) * half.y);
    return Bounds::Around(pose.Flat(area.Center()), reach * 2.f);
}
