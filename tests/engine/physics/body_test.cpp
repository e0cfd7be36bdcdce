/*
 * Checks how bodies move over fixed steps of 0.02 seconds: free flight, changes of type and
 * gravity, resting on ground, and being carried in a moving box. Scenes are built from text,
 * advanced with Steps and compared with positions worked out by hand.
 */
#include "engine/physics/body.h"

#include "engine/physics/collider.h"
#include "support/scene_test.h"

namespace {

using BodyTest = SceneTest;

TEST_F(BodyTest, ATriggerBodyIsVelocityAndGravity) {
    Build("{position: [0, -2], BoxCollider: {size: [50, 1]}}");
    const auto shot =
        Build("{Body: {velocity: [3, 0], angularVelocity: 90, angularDrag: 0}, CircleCollider: {trigger: true}}");
    // Fifty steps make one second, so x gains 3. Speed is raised step by step, which gives a fall
    // of 9.81 * 0.0004 * 1275 = 5.0 rather than 4.905, and the tolerance of 0.11 covers that. The
    // path leads through the box, which must not stop a trigger.
    Steps(50);
    EXPECT_NEAR(shot->Position().x, 3, 1e-3f);
    EXPECT_NEAR(shot->Position().y, -9.81f / 2, 0.11f);
    EXPECT_NEAR(shot->Angle(), 90, 0.1f);
}

TEST_F(BodyTest, TypeFreezeAndGravityChangeAtRunTime) {
    for (const std::string trigger : {"true", "false"}) {
        const auto body = Build("{Body: , CircleCollider: {trigger: " + trigger + "}}")->Get<Body>();
        const auto fall = [&] {
            const float before = body->Position().y;
            Steps(10);
            return before - body->Position().y;
        };
        // Ten steps from rest fall 9.81 * 0.0004 * 55 = 0.216. The later -0.432 is twice that
        // upwards, so it also shows that no speed is left over from before the freeze.
        EXPECT_NEAR(fall(), 0.216f, 0.01f);
        body->type = BodyType::Static;
        EXPECT_EQ(fall(), 0);
        body->type = BodyType::Dynamic;
        body->Freeze(true);
        EXPECT_EQ(fall(), 0);
        body->Freeze(false);
        body->gravityScale = -2;
        EXPECT_NEAR(fall(), -0.432f, 0.01f);
        body->type = BodyType::Kinematic;
        body->velocity = {0, -1};
        EXPECT_NEAR(fall(), 0.2f, 1e-4f);
        body->node->DestroyNow();
    }
}

TEST_F(BodyTest, ASleeperFallsWhenItsGroundGoesAndPassesLayersItDoesNotMeet) {
    const auto tile = Build("{layer: Tile, position: [0, -0.5], BoxCollider: }");
    Build("{layer: Bag, position: [0, -2.5], BoxCollider: }");
    Build("{layer: Tile, position: [0, -4.5], BoxCollider: }");
    const auto nugget =
        Build("{position: [0, 1], Body: , children: [{layer: Mineral, CircleCollider: {radius: 0.2}}]}");
    // The tile's top is at 0, so a radius of 0.2 rests at 0.2. Without the tile the nugget passes
    // the Bag box and lands on the lower tile, whose top is at -4, hence -3.8.
    Steps(150);
    EXPECT_NEAR(nugget->Position().y, 0.2f, 0.02f);
    tile->Destroy();
    Steps(100);
    EXPECT_NEAR(nugget->Position().y, -3.8f, 0.02f);

    nugget->SetActive(false);
    nugget->SetPosition({0, -1, 0});
    // Doubles the child's circle to a radius of 0.4, which moves the resting height to -3.6.
    nugget->SetLocalScale(2);
    nugget->SetActive(true);
    Steps(100);
    EXPECT_NEAR(nugget->Position().y, -3.6f, 0.02f);
}

TEST_F(BodyTest, ThirtyBodiesStayInAMovingScaledBox) {
    const auto carrier = Build(R"(
        children:
          - name: box
            scale: 1.8
            Body: {type: Kinematic}
            BoxCollider: {size: [1.4, 0.2], offset: [0, -0.1]}
            BoxCollider#2: {size: [0.2, 2], offset: [-0.6, 1]}
            BoxCollider#3: {size: [0.2, 2], offset: [0.6, 1]})");
    const auto box = carrier->Find("box");
    for (int i = 0; i < 30; ++i) {
        const auto ball = Build("{Body: , CircleCollider: {radius: 0.12}}");
        // Five columns and, by integer division, six rows: ball 13 gets column 3 and row 2, so
        // about (0.3, 0.9). The place is set before the parent, while it still means world units.
        ball->SetPosition({(i % 5 - 2) * 0.3f + Random::Spread(0.05f), 0.3f + i / 5 * 0.3f, 0});
        ball->SetParent(box);
    }
    for (int step = 0; step < 500; ++step) {
        // The heading changes every 20 steps, and every hundredth step jumps 40 units at once, far
        // more than the walls are thick.
        carrier->Move(DirectionOf(step / 20 * 137) * (step % 100 == 99 ? 40 : 0.4f));
        if (step == 200) box->SetLocalScale(2.4f);
        if (step == 300) carrier->SetLocalScale({-1, 1, 1});
        Steps();
    }
    for (const Node* ball : box->Children()) {
        // Measured in the box's own space, where the inner walls stay at -0.5 and 0.5 however the
        // box is moved, scaled or mirrored.
        EXPECT_TRUE((Bounds{{-0.5f, 0}, {0.5f, 1}}.Contains(ball->LocalPosition())));
    }
}

}  // namespace
