#pragma once

#include <vector>

#include "engine/physics/collider_grid.h"

/// Turns the overlaps of each step into enter, stay and exit events.
class Contacts {
public:
    /// Notes the overlaps between the members of two grids, or within one. Only the smaller grid is walked, so a
    /// crowd costs nothing while little can touch it.
    void Collect(const ColliderGrid& first, const ColliderGrid& second);
    /// Notes that two solid colliders have struck each other.
    void AddCollision(Collider& a, Collider& b) { collisions.push_back(Pair::Of(a, b)); }
    /// Delivers exits, then enters and stays, then collisions; each in the order the colliders were enabled.
    void Deliver();

private:
    struct Pair {
        uint64_t serials;
        Ref<Collider> older, newer;

        static Pair Of(Collider& a, Collider& b);
        /// Neither has been disabled or destroyed since the overlap was found.
        bool Holds() const;
    };

    static void Tell(const Pair& pair, Handler handler, void (Component::*event)(Collider&));

    std::vector<Pair> current, previous, collisions;
};
