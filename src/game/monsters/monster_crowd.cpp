#include "game/monsters/monster_crowd.h"

#include <numeric>

glm::ivec2 MonsterCrowd::CellAt(Vec2 point) const {
    return {std::min(columns - 1.f, std::max(0.f, point.x - corner.x)),
            std::min(rows - 1.f, std::max(0.f, point.y - corner.y))};
}

int MonsterCrowd::IndexOf(const Member& member) const {
    const glm::ivec2 cell = CellAt(member.center);
    return member.radius > widestRadius ? giants : cell.y * columns + cell.x;
}

void MonsterCrowd::Pack(float middleX) {
    corner = {middleX - columns / 2, -1};
    reach = 0;
    cellStarts.fill(0);
    for (const Member& member : added) {
        ++cellStarts[IndexOf(member)];
        if (member.radius <= widestRadius) reach = std::max(reach, member.radius + elbowRoom);
    }
    // Each entry becomes the end of its cell, and is counted back to the start as the cell is filled.
    std::inclusive_scan(cellStarts.begin(), cellStarts.end(), cellStarts.begin());
    members.resize(added.size());
    touching.resize(added.size());
    for (const Member& member : added) members[--cellStarts[IndexOf(member)]] = member;
    added.clear();
}

Vec2 MonsterCrowd::Pressure(Vec2 position, Ref<Node> self, std::vector<Ref<Node>>& found) {
    int count = 0;
    const auto scan = [&](int firstCell, int lastCell) {
        const int begin = cellStarts[firstCell], end = cellStarts[lastCell + 1];
        for (int i = begin, stride = 1 + (end - begin) / mostInRow; i < end; i += stride) {
            const Member& other = members[i];
            const Vec2 gap = other.center - position;
            const float range = other.radius + elbowRoom;
            // Without a branch, which would be mispredicted half the time.
            touching[count] = i;
            count +=
                int(glm::dot(gap, gap) < range * range) & int(other.node.GetHandle().index != self.GetHandle().index);
        }
    };
    const glm::ivec2 first = CellAt(position - reach), last = CellAt(position + reach);
    for (int row = first.y; row <= last.y; ++row) scan(row * columns + first.x, row * columns + last.x);
    scan(giants, giants);

    Vec2 pressure;
    found.resize(count);
    for (int i = 0; i < count; ++i) {
        const Member& neighbour = members[touching[i]];
        const Vec2 away = position - neighbour.position;
        pressure += away * (1 / std::sqrt(glm::dot(away, away) + 1e-10f));
        found[i] = neighbour.node;
    }
    return pressure;
}
