#include <algorithm>

#include "game/monsters/monster_crowd.h"
#include "support/scene_test.h"

namespace {

using CrowdTest = SceneTest;

struct Neighbours {
    std::vector<uint32_t> ids;
    Vec2 pressure;
};

/// What a search of every member, one by one, finds for the one at `asker`.
Neighbours EveryOneInReach(const std::vector<MonsterCrowd::Member>& crowd, const MonsterCrowd::Member& asker) {
    Neighbours near;
    for (const MonsterCrowd::Member& other : crowd) {
        const float range = other.radius + MonsterCrowd::elbowRoom;
        const Vec2 gap = other.center - asker.position;
        if (other.node == asker.node || glm::dot(gap, gap) >= range * range) continue;
        near.ids.push_back(other.node.GetHandle().index);
        near.pressure += Normalized(asker.position - other.position);
    }
    std::ranges::sort(near.ids);
    return near;
}

std::vector<uint32_t> IdsOf(const std::vector<Ref<Node>>& nodes) {
    std::vector<uint32_t> ids;
    ids.reserve(nodes.size());
    for (Ref<Node> node : nodes) ids.push_back(node.GetHandle().index);
    std::ranges::sort(ids);
    return ids;
}

/// A swarm on a lattice that is pulled out of line, with colliders of several sizes and centres off their positions.
std::vector<MonsterCrowd::Member> Swarm(int side, float spacing) {
    std::vector<MonsterCrowd::Member> crowd;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const int n = row * side + column;
            const Vec2 position{spacing * column + 0.07f * float(n % 5), 1 + spacing * row + 0.05f * float(n % 3)};
            const float radius = 0.2f + 0.1f * float(n % 5);
            crowd.push_back({position, position + Vec2(0, 0.1f * float(n % 2)), radius, NewNode("bug")});
        }
    }
    return crowd;
}

MonsterCrowd Packed(const std::vector<MonsterCrowd::Member>& crowd) {
    MonsterCrowd packed;
    for (const auto& member : crowd) packed.Add(member);
    packed.Pack(1);
    return packed;
}

TEST_F(CrowdTest, AThinCrowdFindsEveryNeighbourInReachButTheOneAsking) {
    // Few enough to a row of cells that none is left out of the search, and enough that it reads them in fours.
    const auto crowd = Swarm(5, 0.6f);
    MonsterCrowd packed = Packed(crowd);

    std::vector<Ref<Node>> found;
    for (const auto& asker : crowd) {
        const Vec2 pressure = packed.Pressure(asker.position, asker.node, found);
        const Neighbours expected = EveryOneInReach(crowd, asker);
        EXPECT_EQ(IdsOf(found), expected.ids);
        EXPECT_NEAR(pressure.x, expected.pressure.x, 1e-4f);
        EXPECT_NEAR(pressure.y, expected.pressure.y, 1e-4f);
    }
}

TEST_F(CrowdTest, ADenseHeapIsSampledAmongThoseInReach) {
    const auto crowd = Swarm(16, 0.15f);
    MonsterCrowd packed = Packed(crowd);

    std::vector<Ref<Node>> found;
    for (const auto& asker : crowd) {
        packed.Pressure(asker.position, asker.node, found);
        const std::vector<uint32_t> ids = IdsOf(found), inReach = EveryOneInReach(crowd, asker).ids;
        EXPECT_FALSE(ids.empty());
        EXPECT_LT(ids.size(), inReach.size());
        EXPECT_TRUE(std::ranges::includes(inReach, ids));
    }
}

TEST_F(CrowdTest, TheOneAskingIsLeftOutWhetherOrNotItIsInItsOwnReach) {
    // A collider's centre may lie off its position by more than its reach.
    for (const float offCentre : {0.f, 0.4f, 2.f}) {
        const Vec2 at{3, 2}, near = at + Vec2(0.5f, 0.2f);
        const std::vector<MonsterCrowd::Member> crowd{{at, at + Vec2(offCentre, 0), 0.3f, NewNode("asker")},
                                                      {near, near, 0.3f, NewNode("near")},
                                                      {at + Vec2(0, 3), at + Vec2(0, 3), 0.3f, NewNode("far")}};
        MonsterCrowd packed = Packed(crowd);
        std::vector<Ref<Node>> found{crowd[2].node, crowd[2].node, crowd[2].node};
        const Vec2 pressure = packed.Pressure(at, crowd[0].node, found);
        EXPECT_EQ(IdsOf(found), EveryOneInReach(crowd, crowd[0]).ids) << offCentre;
        EXPECT_EQ(pressure, Normalized(at - near)) << offCentre;
    }
}

TEST_F(CrowdTest, ThePressureIsSummedExactlyInTheOrderTheNeighboursAreFound) {
    // The battle repeats only if every monster is pushed by the same bits: one sum after another, in the order found.
    const auto crowd = Swarm(10, 0.3f);
    MonsterCrowd packed = Packed(crowd);
    std::vector<Ref<Node>> found;
    size_t most = 0;
    for (const auto& asker : crowd) {
        const Vec2 pressure = packed.Pressure(asker.position, asker.node, found);
        float x = 0, y = 0;
        for (Ref<Node> node : found) {
            const auto neighbour = std::ranges::find(crowd, node, &MonsterCrowd::Member::node);
            const Vec2 away = asker.position - neighbour->position;
            const float scale = 1 / std::sqrt(glm::dot(away, away) + 1e-10f);
            x += away.x * scale;
            y += away.y * scale;
        }
        ASSERT_EQ(pressure, Vec2(x, y));
        most = std::max(most, found.size());
    }
    EXPECT_GE(most, 9);
}

}  // namespace
