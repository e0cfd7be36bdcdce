/*
 * Tests circles against a box turned by 45 degrees, with the radii chosen closely on both sides of
 * the distance to an edge.
 */
#include "engine/physics/shape.h"

#include <gtest/gtest.h>

namespace {

TEST(ShapeTest, ACircleMeetsATurnedBoxFromInsideOrWithinReachOfAnEdge) {
    // Corners at (±√2, 0) and (0, ±√2); the centres off its edges lie 0.344 and 0.414 from them.
    const Shape diamond = Shape::Box({0, 0}, {2, 2}, 45);
    // Makes sure that the turned box really is tested as a polygon.
    ASSERT_EQ(diamond.form, Shape::Form::Polygon);
    const struct {
        Vec2 center;
        float radius;
        bool meets;
    } cases[] = {
        {{0, 0}, 0.1f, true},  {{0.5f, -0.3f}, 0.05f, true}, {{1.3f, 0.6f}, 0.3f, false}, {{1.3f, 0.6f}, 0.4f, true},
        {{1, 1}, 0.4f, false}, {{1, 1}, 0.45f, true},        {{-1, -1}, 0.4f, false},     {{-1.2f, 0.9f}, 1, true},
    };
    // The first two circles lie wholly inside and cross no edge, so edge distances alone would
    // miss them. Both call orders must agree.
    for (const auto& [center, radius, meets] : cases) {
        const Shape circle = Shape::Circle(center, radius);
        EXPECT_EQ(circle.Overlaps(diamond), meets) << center.x << ", " << center.y << ", radius " << radius;
        EXPECT_EQ(diamond.Overlaps(circle), meets) << center.x << ", " << center.y << ", radius " << radius;
    }
}

}  // namespace
