#pragma once

#include <array>
#include <bit>
#include <vector>

#include "engine/physics/collider_grid.h"
#include "engine/physics/contacts.h"
#include "engine/physics/queries.h"
#include "engine/physics/solids.h"

/// The service that knows where every enabled collider is. Game code uses queries.h instead.
class Physics {
public:
    /// Moves the bodies, then delivers the contacts. The main loop calls it after each fixed step.
    void Step();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(Collider& collider);
    /// Places the colliders that have moved or changed.
    void Refresh() {
        if (!stale.empty()) PlaceStale();
    }

    /// Appends the live colliders that overlap the shape.
    void FindOverlaps(const Shape& shape, LayerMask layers, std::vector<Collider*>& found);
    /// Every live collider on the ray, nearest first and then oldest first; good until the next call.
    std::span<const RayHit> FindHits(const Ray& ray, LayerMask layers);

    Contacts contacts;
    Solids solids{contacts};

private:
    /// Each layer has a grid for its solid colliders and, after it, one for its triggers.
    static int GridOf(const Collider& collider) { return 2 * collider.node->GetLayer().index + collider.trigger; }

    template <class Visit>
    void Search(const Bounds& area, LayerMask layers, Visit&& visit);
    void PlaceStale();
    void Unfile(Collider& collider);
    void CollectContacts();

    std::array<ColliderGrid, 64> grids;
    uint64_t occupiedGrids = 0;
    uint32_t lastSerial = 0;
    std::vector<Ref<Collider>> stale;
    std::vector<RayHit> hits;
};
