#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/widget.h"

/// Where a node stands while its canvas is turned for a touch screen held sideways; held upright again, the node goes
/// back to where it stood. What is not given stays as it is upright. In data, beside the upright pose:
///
///     touch: {position: [0, 200], RectTransform: {anchor: Top}, TurnedPose: {position: [-32, -190], anchor: TopRight}}
///
/// `position` is the pivot's offset from the anchor, as in a template; on a node without a rectangle it is the local
/// position. `size` is the rectangle's, as in a template, and stays code's to change when not given. The upright pose
/// is taken when the canvas first turns, and is not cloned: clone such a node from an inactive prefab, or while
/// upright.
class TurnedPose : public Widget {
public:
    Vec2 position{NAN};
    float scale = NAN;
    Anchor anchor{Vec2(NAN), Vec2(NAN)};
    Vec2 pivot{NAN};
    Vec2 size{NAN};

    void Arrange() override;
    /// Where the node stands sideways from now on; it goes there at once if it stands sideways now.
    void MoveSideways(Vec2 to);

private:
    struct Pose {
        Vec2 position;
        Vec3 scale{1};
        Anchor anchor;
        Vec2 pivot;
        Vec2 size{0};
    };

    Pose Current() const;
    Pose Sideways() const;
    void Take(const Pose& pose);

    bool turned = false;
    Pose upright;
};
