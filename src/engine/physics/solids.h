#pragma once

#include <memory>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

class Contacts;

/// Moves the bodies, and keeps Box2D's picture of the solid colliders in step with the scene. All fixed ground shares
/// one Box2D body, so that it is never visited.
class Solids {
public:
    explicit Solids(Contacts& contacts);
    ~Solids();

    void Add(Body& body);
    void Remove(Body& body);
    /// Has the collider compared with its fixtures before the next solve.
    void Review(Collider& collider);
    void Remove(Collider& collider);

    /// Moves the bodies that have no solid collider. The colliders must have been refreshed.
    void Coast();
    /// Moves the others; likewise.
    void Solve();

private:
    struct Solver;

    void ReviewBelow(const Node& node);
    void ReviewAll();
    void Rebuild(Collider& collider);
    b2Body& SolidOf(Body& body);
    static void Push(Body& body);
    static void Pull(Body& body);

    std::unique_ptr<Solver> solver;
    std::vector<Body*> bodies;
    std::vector<Ref<Collider>> toReview;
};
