#pragma once

// Asks where colliders are. A query sees what was added or moved earlier in the same step, includes triggers, skips
// what is about to be destroyed, and finds each collider once, in an order that repeats from run to run.
// Callers that ask every step should name the layers they want.

#include <vector>

#include "engine/physics/collider.h"

/// Calls visit(Collider&) for each collider that overlaps the shape, without allocating. The visitor may move, spawn,
/// destroy and query:  ForEachOverlap(Shape::Circle(Position(), 1), monsters, [&](Collider& other) { ... });
template <class Visit>
void ForEachOverlap(const Shape& shape, LayerMask layers, Visit&& visit);

/// The T on the node of each overlapping collider that has one; the colliders themselves by default.
template <class T = Collider>
std::vector<Ref<T>> Overlap(const Shape& shape, LayerMask layers = {}) {
    std::vector<Ref<T>> found;
    ForEachOverlap(shape, layers, [&](Collider& collider) {
        if constexpr (std::is_same_v<T, Collider>) {
            found.emplace_back(&collider);
        } else if (const Ref<T> wanted = collider.Get<T>()) {
            found.push_back(wanted);
        }
    });
    return found;
}

template <class T = Collider>
std::vector<Ref<T>> OverlapCircle(Vec2 center, float radius, LayerMask layers = {}) {
    return Overlap<T>(Shape::Circle(center, radius), layers);
}

/// For a turned box, give Overlap a Shape::Box.
template <class T = Collider>
std::vector<Ref<T>> OverlapBox(Vec2 center, Vec2 size, LayerMask layers = {}) {
    return Overlap<T>(Shape::Box(center, size), layers);
}

template <class T = Collider>
std::vector<Ref<T>> OverlapPoint(Vec2 point, LayerMask layers = {}) {
    return OverlapCircle<T>(point, 0, layers);
}

/// Tests false when nothing was hit, and once the collider is gone.
struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
    /// The T on the node that was hit, if there is one.
    template <class T>
    Ref<T> Get() const {
        return collider ? collider->Get<T>() : nullptr;
    }
};

/// The nearest hit. The direction need not be a unit vector. A ray without length or direction hits nothing, one that
/// starts inside a collider hits it at its origin, and one that runs along an edge hits.
RayHit Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers = {});
/// Every hit, nearest first.
std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length, LayerMask layers = {});

namespace detail {

/// The findings of one query, on a stack that nested queries share.
class Findings {
public:
    Findings(const Shape& shape, LayerMask layers);
    Findings(const Findings&) = delete;
    ~Findings() { stack.resize(begin); }

    std::vector<Collider*>& stack;
    size_t begin, end;
};

}  // namespace detail

template <class Visit>
void ForEachOverlap(const Shape& shape, LayerMask layers, Visit&& visit) {
    const detail::Findings findings(shape, layers);
    for (size_t i = findings.begin; i < findings.end; ++i) {
        // A component's memory lasts to the frame's end, whatever an earlier visit did to it.
        if (Collider& collider = *findings.stack[i]; collider.Live()) visit(collider);
    }
}
