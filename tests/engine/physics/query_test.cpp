/*
 * Asks which colliders lie at a point, in a box, in a circle or along a ray, and compares the
 * answers with hand-placed shapes or a plain search over all of them. Scenes change between
 * queries without a step being run, so a query must see moves, switches and destruction at once.
 * One test also watches the heap, to see that crowds which come and go leave no lasting room
 * behind.
 */
#include "engine/physics/body.h"
#include "engine/physics/queries.h"
#include "support/scene_test.h"
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

using QueryTest = SceneTest;

/// Places 400 small triggers on a lattice around the centre, apart so that none touches another, finds them, and
/// destroys them again.
[[maybe_unused]] void CrowdComesAndGoes(Vec2 center) {
    std::vector<Ref<Node>> crowd;
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 20; ++column) {
            const auto bug = crowd.emplace_back(NewNode("bug"));
            bug->Add<CircleCollider>([](CircleCollider& body) {
                body.trigger = true;
                body.radius = 0.05f;
            });
            bug->SetPosition(Vec3(center + 0.2f * Vec2(column - 10, row - 10), 0));
        }
    }
    // The lattice spans offsets from -2 to 1.8 and the box reaches 2.5 each way, so it holds the
    // whole crowd. The equal count also shows that nothing of an earlier crowd is still found.
    EXPECT_EQ(OverlapBox(center, {5, 5}).size(), crowd.size());
    for (Ref<Node> bug : crowd) bug->Destroy();
}

TEST_F(QueryTest, CollidersFollowScaleRotationMirroringAndParents) {
    // With scale 3 the circle's centre goes to x = 3 and its radius to 1.5, which puts the edge at
    // 4.5. A half turn about y carries the offset to the other side, just as mirroring does. The
    // polygon has a notch whose tip lands at (2, 1), so (2, 2) is outside although the outline
    // surrounds it on both sides. Its z scale of zero leaves the node's matrix without an inverse.
    const struct {
        std::string parent, collider;
        Vec2 inside, outside;
    } cases[] = {
        {"scale: 3", "CircleCollider: {offset: [1, 0]}", {4.4f, 0}, {4.6f, 0}},
        {"scale: [-1, 1, 1]", "BoxCollider: {offset: [2, 0]}", {-2, 0}, {2, 0}},
        {"rotation: [0, 180, 0]", "BoxCollider: {offset: [2, 0]}", {-2, 0}, {2, 0}},
        {"rotation: 45", "BoxCollider: {size: [10, 1]}", {3, 3}, {3, 0}},
        {"scale: [2, 1, 0]", "PolygonCollider: {points: [[0, 0], [0, 3], [1, 1], [2, 3], [2, 0]]}", {3.6f, 2}, {2, 2}},
    };
    for (const auto& [parent, collider, inside, outside] : cases) {
        const auto node = Build(fmt::format("{{{}, children: [{{{}}}]}}", parent, collider));
        EXPECT_EQ(OverlapPoint(inside).size(), 1u) << parent;
        EXPECT_EQ(OverlapPoint(outside).size(), 0u) << parent;
        // Moved after it has been found once, so a place remembered from the first query would
        // show up here.
        node->Move({500, -300, 0});
        EXPECT_EQ(OverlapPoint(inside).size(), 0u) << parent;
        EXPECT_EQ(OverlapPoint(inside + Vec2(500, -300)).size(), 1u) << parent;
        node->Destroy();
    }
}

TEST_F(QueryTest, TheGridAgreesWithABruteForceSearch) {
    std::vector<Ref<CircleCollider>> all;
    all.reserve(600);
    for (int i = 0; i < 600; ++i) {
        all.push_back(NewNode("ball")->Add<CircleCollider>([&](CircleCollider& ball) {
            ball.trigger = i % 2;
            // Every fiftieth ball has a radius of 12, far larger than the others, so big and small
            // shapes are mixed in one search.
            ball.radius = i % 50 ? Random::Real(0.1f, 1.5f) : 12;
        }));
    }
    for (int round = 0; round < 40; ++round) {
        // Odd rounds crowd the balls together, even rounds spread them out.
        for (auto ball : all) ball->SetPosition(Random::InSquare(round % 2 ? 30 : 250));
        // One more pick per round is switched off for good; a ball may be picked twice, so at most
        // 40 end up disabled.
        Random::Pick(all)->SetEnabled(false);
        const Vec2 center = Random::InSquare(30);
        // Rounds 0, 10, 20 and 30 search with a radius of 110, the others with at most 6.
        const float radius = round % 10 ? Random::Real(0, 6) : 110;
        const auto found = OverlapCircle<CircleCollider>(center, radius);
        for (auto ball : all) {
            const bool overlaps = ball->Enabled() && Distance(Vec2(ball->Position()), center) < radius + ball->radius;
            // Compares a count with a bool, so a ball that is found twice fails just as one that
            // is missed.
            ASSERT_EQ(std::ranges::count(found, ball), overlaps);
        }
    }
}

TEST_F(QueryTest, ACrowdThatComesAndGoesGivesBackWhatItTook) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the heap in use is read from the C library's allocator";
#else
    // Crowds gather in other cells each run; the room they took in the grid must go with them, some 12 kB a crowd
    // here. Two crowds come first, since the second still leaves some lasting room behind it once; and a few kB are
    // allowed for the freed pieces that the allocator holds for reuse and counts as in use.
    const auto inUse = [] { return mallinfo2().uordblks; };
    for (Vec2 center : {Vec2(0, 0), Vec2(0, 0)}) {
        CrowdComesAndGoes(center);
        // Destroy has only marked the nodes; the frames let the destruction finish before memory
        // is read.
        Frames();
    }
    const size_t settled = inUse();
    // None of these centres was used while settling. If the room were kept, four crowds would add
    // about 48 kB, well over the 4 kB allowed.
    for (Vec2 center : {Vec2(30, 0), Vec2(0, -45), Vec2(-60, 75), Vec2(45, 45)}) {
        CrowdComesAndGoes(center);
        Frames();
    }
    EXPECT_LE(inUse(), settled + 4096);
#endif
}

TEST_F(QueryTest, QueriesFilterByLayerAndComponentAndMayNest) {
    const auto tile = Build("{layer: Tile, BoxCollider: }");
    Build("{Body: {type: Static}, BoxCollider: {trigger: true}}");
    EXPECT_EQ(OverlapBox({0, 0}, {1, 1}, LayerMask::Of("Tile")), std::vector{tile->Get<Collider>()});
    EXPECT_EQ(OverlapCircle<Body>({0, 0}, 1).size(), 1u);
    // The query's left edge lies at 0.5, exactly on the colliders' right edge, and touching is not
    // overlapping.
    EXPECT_TRUE(OverlapBox({1.5f, 0}, {2, 2}).empty());

    std::vector<size_t> left;
    // Each visit destroys its collider and then queries again from inside the callback. The inner
    // query must miss it at once, giving 1 and then 0, and the outer walk must still reach the
    // second collider.
    ForEachOverlap(Shape::Circle({0, 0}, 1), {}, [&](Collider& collider) {
        collider.node->Destroy();
        left.push_back(OverlapPoint({0, 0}).size());
    });
    EXPECT_EQ(left, (std::vector<size_t>{1, 0}));
}

TEST_F(QueryTest, Rays) {
    Build("{name: left, position: [-0.5, -0.5], BoxCollider: }");
    Build("{name: right, position: [0.5, -0.5], BoxCollider: }");
    Build("{name: ball, position: [5, -0.5], CircleCollider: {trigger: true}}");
    // The direction's length does not matter: (0, -7) still hits at distance 2. At x = 0 both
    // boxes are met together and the one built first wins. A ray that starts inside a collider
    // hits it at 0, while one without direction or length hits nothing. The last ray passes (1,
    // 0.2), just clear of the corner at (1, 0), though its bounds overlap the box.
    const struct {
        Vec2 origin, direction;
        float length, distance;
        std::string hit;
    } cases[] = {
        {{0.5f, 2}, {0, -7}, 3, 2, "right"},      {{0.5f, 2}, {0, -1}, 1.9f, 0, ""},
        {{0, 0.3f}, {0, -1}, 0.5f, 0.3f, "left"}, {{0.5f, -0.5f}, {0, 1}, 5, 0, "right"},
        {{0.5f, -0.5f}, {0, 0}, 5, 0, ""},        {{0.5f, -0.5f}, {0, 1}, 0, 0, ""},
        {{9, -0.5f}, {-1, 0}, 30, 3.5f, "ball"},  {{5, -0.4f}, {1, 0}, 1, 0, "ball"},
        {{6, -0.5f}, {1, 0}, 9, 0, ""},           {{0.6f, 0.6f}, {1, -1}, 2, 0, ""},
    };
    for (const auto& [origin, direction, length, distance, name] : cases) {
        const RayHit hit = Raycast(origin, direction, length);
        EXPECT_EQ(hit ? hit.collider->node->name : "", name) << origin.x << ", " << origin.y;
        // A miss has to leave the distance at 0, as the rows without a name expect.
        EXPECT_NEAR(hit.distance, distance, 1e-5f);
    }

    const auto hits = RaycastAll({9, -0.5f}, {-1, 0}, 30);
    ASSERT_EQ(hits.size(), 3u);
    // Hits are sorted along the ray: the ball, then the right box at its face x = 1, whose normal
    // points back towards the origin, then the left box.
    EXPECT_EQ(hits[1].point, Vec2(1, -0.5f));
    EXPECT_EQ(hits[1].normal, Vec2(1, 0));
    EXPECT_EQ(hits[2].collider->node->name, "left");
}

}  // namespace
