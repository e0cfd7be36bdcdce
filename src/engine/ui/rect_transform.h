#pragma once

#include "engine/scene/component.h"

/// A point or a span of the parent's rectangle, in shares of it from its bottom left corner. In data: [x, y],
/// [left, bottom, right, top] or a name: Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight,
/// Fill, or one of the strips FillTop, FillBottom, FillLeft, FillRight, FillWidth and FillHeight.
struct Anchor {
    Vec2 min{0.5f}, max{0.5f};
};

void ReadData(const Data& data, Anchor& anchor);

/// Gives a node of the interface a rectangle, and ties it to its parent's. A node without one has its parent's.
///
/// The node's origin is the rectangle's pivot. In data, the node's `position` is the pivot's offset from the anchor;
/// once created, the local position counts from the parent's pivot as on any node, may be set or tweened freely, and
/// follows the anchor when the parent changes size.
class RectTransform : public Component {
public:
    static constexpr float atAnchor = -1;

    Anchor anchor;
    Vec2 pivot{atAnchor};  ///< In shares of the rectangle. By default, a corner anchor holds that corner, and so on.
    Vec2 size;             ///< Along an axis on which the anchor spans, this is added to the span.
    Vec4 margin;           ///< Left, top, right, bottom: taken off the parent's rectangle before anchoring.
    Vec2 anchorPoint;      ///< Where the anchor lay when the node was last placed; not for data.

    void OnCreate() override { Settle(*node); }
    void OnParentChanged() override;

    Vec2 Size() const;
    void SetSize(Vec2 newSize);
    /// In the node's own space.
    Bounds Area() const;
    Vec2 AnchoredPosition() const { return Vec2(node->LocalPosition()) - anchorPoint; }
    void SetAnchoredPosition(Vec2 offset);
    /// Puts the rectangle's centre at a point of the parent's space.
    void PlaceCenter(Vec2 point);

    /// Moves the node and its descendants after their anchors. The canvas does so once a frame.
    static void Settle(Node& top, Inactive inactive = Inactive::Include);

private:
    Vec2 Pivot() const;
    Bounds Span() const;
    Vec2 CurrentAnchorPoint() const;
    void FollowAnchor();
};

/// The rectangle of any node of the interface in its own space, and the box around it in screen pixels.
Bounds AreaOf(const Node& node);
Bounds ScreenBounds(const Node& node);
