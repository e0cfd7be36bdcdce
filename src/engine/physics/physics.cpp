/*
 * Keeps enabled colliders filed in one grid for each layer and kind, solid or trigger, and answers
 * queries and finds contacts from those grids. Changes only queue a collider; Refresh places the
 * queue before anything reads the grids. A step refreshes around both halves of the bodies'
 * motion, so that contacts are collected from final positions. A bit mask of occupied grids lets
 * the loops skip empty ones.
 */
#include "engine/physics/physics.h"

void Physics::Step() {
    Refresh();
    solids.Coast();
    Refresh();
    solids.Solve();
    Refresh();
    CollectContacts();
    contacts.Deliver();
}

void Physics::Add(Collider& collider) {
    // Has to be set before Reshape, which ignores a serial of 0. Counting from 1 keeps 0 free to
    // mean disabled.
    collider.serial = ++lastSerial;
    collider.Reshape();
}

void Physics::Remove(Collider& collider) {
    // The collider may still be queued as stale; PlaceStale passes over a serial of 0.
    collider.serial = 0;
    Unfile(collider);
    solids.Remove(collider);
}

void Physics::MarkStale(Collider& collider) {
    collider.stale = true;
    stale.emplace_back(&collider);
}

void Physics::Unfile(Collider& collider) {
    // Resetting the index makes a second call, or one for a collider not yet filed, do nothing.
    const int grid = std::exchange(collider.filing.grid, -1);
    if (grid < 0) return;
    grids[grid].Erase(collider);
    if (grids[grid].Members().empty()) occupiedGrids &= ~(uint64_t{1} << grid);
}

void Physics::PlaceStale() {
    for (size_t i = 0; i < stale.size(); ++i) {
        // Fetched a few ahead, in the order in which each is found: a crowd's colliders are spread over memory.
        if (i + 12 < stale.size()) PrefetchSlot(stale[i + 12].GetHandle());
        if (i + 8 < stale.size()) __builtin_prefetch(stale[i + 8].Get());
        if (i + 4 < stale.size()) {
            if (const Collider* next = stale[i + 4].Get()) next->Prefetch();
        }
        Collider* collider = stale[i].Get();
        if (!collider) continue;
        // Cleared even for a disabled collider, or Reshape would not queue it when it is enabled
        // again.
        collider->stale = false;
        if (!collider->serial) continue;

        const Pose& pose = collider->node->WorldPose();
        collider->placedAt = pose.origin;
        collider->pieces = collider->Place(pose);
        // Starts from the first piece, since merging with a default Bounds could stretch the
        // result. No pieces leave the default.
        Bounds& bounds = collider->bounds = collider->pieces.empty() ? Bounds{} : collider->pieces[0].bounds;
        for (const Shape& piece : collider->pieces) {
            bounds = {glm::min(bounds.min, piece.bounds.min), glm::max(bounds.max, piece.bounds.max)};
        }

        const int grid = GridOf(*collider);
        if (grid == collider->filing.grid) {
            grids[grid].Update(*collider);
        } else {
            // Must come before Insert, which overwrites the places in the old grid that Erase
            // needs.
            Unfile(*collider);
            grids[grid].Insert(*collider);
            collider->filing.grid = grid;
            occupiedGrids |= uint64_t{1} << grid;
        }
        solids.Review(*collider);
    }
    stale.clear();
}

void Physics::CollectContacts() {
    for (uint64_t firsts = occupiedGrids; firsts; firsts &= firsts - 1) {
        const int first = std::countr_zero(firsts);
        const LayerMask met = Service<Layers>().MetBy({first / 2});
        // Starting at the first grid visits each pair once, a grid with itself included: grids 0,
        // 2 and 3 give 0-0, 0-2, 0-3, 2-2, 2-3 and 3-3. Of these only the pairs with 3, a trigger
        // grid, can be collected.
        for (uint64_t seconds = firsts; seconds; seconds &= seconds - 1) {
            const int second = std::countr_zero(seconds);
            const bool anyTrigger = first % 2 || second % 2;
            if (anyTrigger && met.Has({second / 2})) contacts.Collect(grids[first], grids[second]);
        }
    }
}

template <class Visit>
void Physics::Search(const Bounds& area, LayerMask layers, Visit&& visit) {
    Refresh();
    for (uint64_t left = occupiedGrids; left; left &= left - 1) {
        const int grid = std::countr_zero(left);
        if (layers.Has({grid / 2})) grids[grid].Search(area, visit);
    }
}

void Physics::FindOverlaps(const Shape& shape, LayerMask layers, std::vector<Collider*>& found) {
    Search(shape.bounds, layers, [&](Collider& collider) {
        if (collider.Live() && collider.PiecesOverlap(shape)) found.push_back(&collider);
    });
}

std::span<const RayHit> Physics::FindHits(const Ray& ray, LayerMask layers) {
    hits.clear();
    // Written so that a length that is not a number is turned away too.
    if (ray.direction == Vec2(0) || !(ray.length > 0)) return hits;
    const Vec2 end = ray.origin + ray.direction * ray.length;
    const Bounds area{glm::min(ray.origin, end) - touchTolerance, glm::max(ray.origin, end) + touchTolerance};
    Search(area, layers, [&](Collider& collider) {
        std::optional<Ray::Crossing> first;
        for (const Shape& piece : collider.pieces) {
            const auto crossing = ray.Cross(piece);
            // Only the nearest crossing counts, so a polygon of many triangles gives one hit.
            if (crossing && (!first || crossing->distance < first->distance)) first = crossing;
        }
        if (!first || !collider.Live()) return;
        hits.push_back({&collider, ray.origin + ray.direction * first->distance, first->normal, first->distance});
    });
    std::ranges::sort(hits, {}, [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->serial); });
    return hits;
}
