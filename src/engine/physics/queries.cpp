/*
 * Offers the physics service's searches to game code as plain functions and a scoped list of
 * findings.
 */
#include "engine/physics/queries.h"

#include "engine/physics/physics.h"

STRUCT(RayHit, FIELDS(collider, point, normal, distance));

namespace {

struct FindingsStack {
    std::vector<Collider*> colliders;
};

}  // namespace

// Results share one growing vector, and each search keeps indices to its own stretch, which stay
// valid if a nested search reallocates it.
detail::Findings::Findings(const Shape& shape, LayerMask layers)
    : stack(Service<FindingsStack>().colliders), begin(stack.size()) {
    Service<Physics>().FindOverlaps(shape, layers, stack);
    end = stack.size();
}

RayHit Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    const auto hits = Service<Physics>().FindHits({origin, Normalized(direction), length}, layers);
    return hits.empty() ? RayHit{} : hits.front();
}

std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    const auto hits = Service<Physics>().FindHits({origin, Normalized(direction), length}, layers);
    // Copied, because the next ray overwrites the service's list.
    return {hits.begin(), hits.end()};
}
