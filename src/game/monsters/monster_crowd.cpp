#include "game/monsters/monster_crowd.h"

#include <algorithm>
#include <numeric>

#ifdef __SSE2__
#include <xmmintrin.h>
#endif

namespace {

/// The sum of the unit vectors from each listed member towards `here`, added one by one in the order listed, as the
/// steps before did; the unit vectors are worked out four at a time, with the same arithmetic in each lane.
Vec2 AwayFrom(Vec2 here, const MonsterCrowd::Member* members, const int* listed, int count) {
    float pressureX = 0, pressureY = 0;
    int i = 0;
#ifdef __SSE2__
    const __m128 hereX = _mm_set1_ps(here.x), hereY = _mm_set1_ps(here.y);
    const __m128 one = _mm_set1_ps(1), tiny = _mm_set1_ps(1e-10f);
    const auto positions = [&](int start) {  // x and y of two neighbours
        const auto at = [&](int k) { return reinterpret_cast<const __m64*>(&members[listed[start + k]].position); };
        return _mm_loadh_pi(_mm_loadl_pi(_mm_setzero_ps(), at(0)), at(1));
    };
    __m128 sum = _mm_setzero_ps();  // x and y in the low half
    for (; i + 4 <= count; i += 4) {
        const __m128 near = positions(i), far = positions(i + 2);
        const __m128 awayX = _mm_sub_ps(hereX, _mm_shuffle_ps(near, far, _MM_SHUFFLE(2, 0, 2, 0)));
        const __m128 awayY = _mm_sub_ps(hereY, _mm_shuffle_ps(near, far, _MM_SHUFFLE(3, 1, 3, 1)));
        const __m128 squared = _mm_add_ps(_mm_mul_ps(awayX, awayX), _mm_mul_ps(awayY, awayY));
        const __m128 scale = _mm_div_ps(one, _mm_sqrt_ps(_mm_add_ps(squared, tiny)));
        const __m128 x = _mm_mul_ps(awayX, scale), y = _mm_mul_ps(awayY, scale);
        const __m128 firstTwo = _mm_unpacklo_ps(x, y), lastTwo = _mm_unpackhi_ps(x, y);
        sum = _mm_add_ps(_mm_add_ps(sum, firstTwo), _mm_movehl_ps(firstTwo, firstTwo));
        sum = _mm_add_ps(_mm_add_ps(sum, lastTwo), _mm_movehl_ps(lastTwo, lastTwo));
    }
    pressureX = _mm_cvtss_f32(sum);
    pressureY = _mm_cvtss_f32(_mm_shuffle_ps(sum, sum, _MM_SHUFFLE(1, 1, 1, 1)));
#endif
    for (; i < count; ++i) {
        const Vec2 away = here - members[listed[i]].position;
        const float scale = 1 / std::sqrt(glm::dot(away, away) + 1e-10f);
        pressureX += away.x * scale;
        pressureY += away.y * scale;
    }
    return {pressureX, pressureY};
}

}  // namespace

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
    // those in reach. The one asking is among them at most once, and is left out below, where the list is short.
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

    // The one asking, if it is in its own reach, is taken out, and the order kept.
    const uint32_t selfId = self.GetHandle().index;
    int* end = next;
    if (int* const me = std::find_if(touched, end, [&](int i) { return spot[i].id == selfId; }); me != end) {
        end = std::copy(me + 1, end, me);
    }
    const int count = int(end - touched);
    found.resize(count);
    Ref<Node>* const neighbours = found.data();
    for (int i = 0; i < count; ++i) neighbours[i] = members[touched[i]].node;

    return AwayFrom(position, members.data(), touched, count);
}
