#pragma once

#include <vector>

#include "engine/physics/collider.h"

/// A spatial hash of colliders. Each is filed once, under the cell of its centre, and searches reach out by the size of
/// the largest; so a move is one write and no collider is found twice. Cells repeat, which makes the world endless.
class ColliderGrid {
public:
    /// These read the collider's bounds.
    void Insert(Collider& collider);
    void Update(Collider& collider);
    void Erase(Collider& collider);

    const std::vector<Collider*>& Members() const { return members; }

    /// Calls visit(Collider&) for each one whose bounds overlap the area. It must not change the grid.
    template <class Visit>
    void Search(const Bounds& area, Visit&& visit) const {
        const auto scan = [&](const Bucket& bucket) {
            for (const Entry& entry : bucket) {
                if (Meet(entry.bounds, area)) visit(*entry.collider);
            }
        };
        const glm::ivec2 first = CellAt(area.min - reach);
        const glm::ivec2 last = glm::min(CellAt(area.max + reach), first + (side - 1));
        if (ptrdiff_t(last.x - first.x + 1) * (last.y - first.y + 1) >= std::ssize(members)) {
            for (Collider* member : members) {
                if (member->bounds.Overlaps(area)) visit(*member);
            }
            return;
        }
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) scan(buckets[BucketOf({x, y})]);
        }
        scan(buckets[oversized]);
    }

private:
    struct Entry {
        Bounds bounds;
        Collider* collider;
    };
    using Bucket = std::vector<Entry>;

    static constexpr float cellSize = 1.5f;
    static constexpr int side = 64;
    /// The bucket, which every search scans, of the colliders that reach further than `longestReach` from their centre.
    static constexpr int oversized = side * side;
    static constexpr float longestReach = 1.6f;

    /// Shifted to positive numbers, where truncation rounds down. Anything further out, and NaN, lands on the rim.
    static glm::ivec2 CellAt(Vec2 point) {
        constexpr float rim = 16384;
        const auto cell = [](float at) {
            return static_cast<int>(std::min(2 * rim, std::max(0.f, at / cellSize + rim)));
        };
        return {cell(point.x), cell(point.y)};
    }
    /// Bounds::Overlaps without a branch: a crowd's bounds meet about half the time, which no predictor can guess.
    /// Written with std::max, which hands back a reference, the compiler branched on every comparison.
    static bool Meet(const Bounds& a, const Bounds& b) {
        return (a.min.x < b.max.x) & (b.min.x < a.max.x) & (a.min.y < b.max.y) & (b.min.y < a.max.y);
    }
    static int BucketOf(glm::ivec2 cell) { return (cell.y & (side - 1)) * side + (cell.x & (side - 1)); }

    int ChooseBucket(const Bounds& bounds);
    void File(Collider& collider, int bucket);
    void Unfile(const Collider& collider);

    std::vector<Bucket> buckets;
    std::vector<Collider*> members;
    Vec2 reach;
};
