#include "game/monsters/monster_crowd.h"

#include <numeric>

int MonsterCrowd::IndexOf(const Member& member) const {
    const glm::ivec2 cell = CellAt(member.center);
    return member.radius > widestRadius ? giants : cell.y * columns + cell.x;
}

void MonsterCrowd::Pack(float middleX) {
    corner = {middleX - columns / 2, -1};
    reach = 0;
    cellStarts.fill(0);
    cells.resize(added.size());
    for (size_t i = 0; i < added.size(); ++i) {
        const Member& member = added[i];
        ++cellStarts[cells[i] = IndexOf(member)];
        if (member.radius <= widestRadius) reach = std::max(reach, member.radius + elbowRoom);
    }
    // Each entry becomes the end of its cell, and is counted back to the start as the cell is filled.
    std::inclusive_scan(cellStarts.begin(), cellStarts.end(), cellStarts.begin());
    members.resize(added.size());
    spots.resize(added.size());
    touching.resize(added.size());
    for (size_t i = 0; i < added.size(); ++i) {
        const Member& member = added[i];
        const int place = --cellStarts[cells[i]];
        const float range = member.radius + elbowRoom;
        members[place] = member;
        spots[place] = {member.center, range * range, member.node.GetHandle().index};
    }
    added.clear();
}

Vec2 MonsterCrowd::Pressure(Vec2 position, Ref<Node> self, std::vector<Ref<Node>>& found) {
    const Spot* const spot = spots.data();
    int* const touched = touching.data();
    int* next = touched;
    // Without a branch, which would be mispredicted half the time: every index is written, and the list grows by
    // those in reach. The one asking is among them at most once; it is left out below, where only those in reach are
    // read again.
    const auto scan = [&](int firstCell, int lastCell) {
        const int begin = cellStarts[firstCell], end = cellStarts[lastCell + 1], stride = 1 + (end - begin) / mostInRow;
        for (int i = begin; i < end; i += stride) {
            const Spot& other = spot[i];
            const Vec2 gap = other.center - position;
            *next = i;
            next += int(glm::dot(gap, gap) < other.rangeSquared);
        }
    };
    const glm::ivec2 first = CellAt(position - reach), last = CellAt(position + reach);
    for (int row = first.y; row <= last.y; ++row) scan(row * columns + first.x, row * columns + last.x);
    scan(giants, giants);

    const int count = int(next - touched);
    // Summed apart from the vector, which the compiler would otherwise write back on every turn.
    const uint32_t selfId = self.GetHandle().index;
    const Vec2 here = position;  // Kept in registers, as the scan has taken the address of `position`.
    float pressureX = 0, pressureY = 0;
    found.resize(count);
    Ref<Node>* const neighbours = found.data();
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const Member& neighbour = members[touched[i]];
        if (spot[touched[i]].id == selfId) continue;
        const Vec2 away = here - neighbour.position;
        const float scale = 1 / std::sqrt(glm::dot(away, away) + 1e-10f);
        pressureX += away.x * scale;
        pressureY += away.y * scale;
        neighbours[kept++] = neighbour.node;
    }
    if (kept < count) found.pop_back();
    return {pressureX, pressureY};
}
