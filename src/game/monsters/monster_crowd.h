#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

class Node;

/// Where the monsters stood when the step began, packed by grid cell, so that each finds its neighbours in a few runs
/// of memory. A thousand monsters asking the physics one by one would take longer than the rest of the step.
class MonsterCrowd {
public:
    /// How close to a monster's position another's collider must come to count as a neighbour.
    static constexpr float elbowRoom = 0.85f;

    struct Member {
        Vec2 position;
        Vec2 center;  ///< Of its collider.
        float radius = 0;
        Ref<Node> node;
    };

    void Add(const Member& member) { added.push_back(member); }
    /// Replaces the crowd by those added since the last time. The grid is finest around `middleX`.
    void Pack(float middleX);

    /// The sum of the unit vectors from each neighbour to `position`. The neighbours are written to `found`.
    /// In a heap of dozens, an even sample stands for them all.
    Vec2 Pressure(Vec2 position, Ref<Node> self, std::vector<Ref<Node>>& found);

private:
    static constexpr int columns = 96, rows = 40;
    /// The cell, after all others, of the few that are too wide for the grid.
    static constexpr int giants = columns * rows;
    static constexpr int mostInRow = 16;
    static constexpr float widestRadius = 1.2f;

    /// What the search reads of each member, packed small: most of those it reads are too far away.
    struct Spot {
        Vec2 center;
        float rangeSquared;  ///< How close `center` must be.
        uint32_t id;         ///< Of the node, to leave out the one asking.
    };

    /// Cells are a unit wide; whatever is outside the grid counts as on its rim.
    glm::ivec2 CellAt(Vec2 point) const {
        return {std::min(columns - 1.f, std::max(0.f, point.x - corner.x)),
                std::min(rows - 1.f, std::max(0.f, point.y - corner.y))};
    }
    int IndexOf(const Member& member) const;

    std::vector<Member> added, members;
    std::vector<Spot> spots;  ///< Beside `members`.
    std::vector<int> cells;   ///< Of those added.
    std::array<int, giants + 2> cellStarts{};
    std::vector<int> touching;
    Vec2 corner;
    float reach = 0;
};
