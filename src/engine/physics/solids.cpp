/*
 * Mirrors the solid colliders as fixtures in a Box2D world and moves the bodies. Changed colliders
 * queue up through Review; before anything moves, Rebuild compares each with the pieces its
 * fixtures were made from and replaces them only if something differs. Solve then pushes the
 * bodies' state into Box2D, steps once and pulls the results back into the scene. A body gets its
 * Box2D twin with its first solid collider and keeps it until removed; before that, Coast moves
 * it.
 */
#include "engine/physics/solids.h"

#include <box2d/box2d.h>

#include "engine/physics/contacts.h"

namespace {

constexpr int velocityIterations = 8, positionIterations = 3;
/// A shape that shifts less than this within its body keeps its fixture, and so its contacts.
constexpr float reshapeTolerance = 0.002f;
/// Box2D cannot hold anything thinner.
constexpr float thinnest = 4 * b2_linearSlop;

b2Vec2 ToSolver(Vec2 v) { return {v.x, v.y}; }
Vec2 FromSolver(b2Vec2 v) { return {v.x, v.y}; }
// Fixtures hold their collider's bare address, so none may outlive it.
Collider& ColliderOf(b2Fixture* fixture) { return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

b2Transform TransformOf(const Node& node) {
    const Pose& pose = node.WorldPose();
    return {ToSolver(pose.origin), b2Rot(AngleOf(pose.axes[0]) * radiansPerDegree)};
}

// Takes a shape from the world into the body's frame: with the body at (3, 0) and unturned, (4, 1)
// becomes (1, 1). A collider that travels with its body thus looks unchanged.
Shape SeenFrom(const b2Transform& frame, const Shape& shape) {
    const auto local = [&](Vec2 point) { return FromSolver(b2MulT(frame, ToSolver(point))); };
    if (shape.form == Shape::Form::Circle) return Shape::Circle(local(shape.bounds.Center()), shape.radius);
    const auto& [a, b, c, d] = shape.corners;
    return shape.cornerCount == 3 ? Shape::Polygon({local(a), local(b), local(c)})
                                  : Shape::Polygon({local(a), local(b), local(c), local(d)});
}

bool Alike(const Shape& a, const Shape& b) {
    const auto near = [](Vec2 p, Vec2 q) { return Distance(p, q) < reshapeTolerance; };
    return near(a.bounds.min, b.bounds.min) && near(a.bounds.max, b.bounds.max) &&
           std::ranges::equal(a.Corners(), b.Corners(), near);
}

/// Null for a shape that has shrunk to nothing.
b2Fixture* MakeFixture(b2Body& body, const Shape& shape, Collider& collider) {
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2FixtureDef fixture;
    if (shape.form == Shape::Form::Circle) {
        if (!(shape.radius > thinnest)) return nullptr;
        circle.m_p = ToSolver(shape.bounds.Center());
        circle.m_radius = shape.radius;
        fixture.shape = &circle;
    } else {
        std::array<b2Vec2, 4> corners;
        std::ranges::transform(shape.corners, corners.begin(), ToSolver);
        // For a box this is the area, and dividing it by the diagonal approximates the thickness.
        // With Box2D's usual slop of 0.005, a box of 1 by 0.01 has 0.01 against a least of about
        // 0.02 and gets no fixture.
        const float area = b2Cross(corners[1] - corners[0], corners[2] - corners[1]);
        if (!(area > thinnest * Length(shape.bounds.Size()))) return nullptr;
        polygon.Set(corners.data(), shape.cornerCount);
        fixture.shape = &polygon;
    }
    fixture.density = body.GetUserData().pointer ? 1 : 0;
    fixture.friction = collider.friction;
    fixture.restitution = collider.bounce;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    return body.CreateFixture(&fixture);
}

// Box2D does not wake what rests on a body that is set elsewhere: without this, a sleeping crate
// would hang in the air once its platform is gone.
void WakeWithNeighbours(b2Body& body) {
    body.SetAwake(true);
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

}  // namespace

struct Solids::Solver final : b2ContactFilter, b2ContactListener {
    explicit Solver(Contacts& contacts) : contacts(contacts) {
        const b2BodyDef fixed;
        ground = world.CreateBody(&fixed);
        world.SetContactFilter(this);
        world.SetContactListener(this);
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Box2D asks when it pairs two fixtures, not at every step, which is why Rebuild makes new
        // fixtures when the layer changes.
        return Service<Layers>().MetBy(ColliderOf(a).solid.layer).Has(ColliderOf(b).solid.layer);
    }
    void BeginContact(b2Contact* contact) override {
        contacts.AddCollision(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
    }

    Contacts& contacts;
    b2World world{{0, -Body::gravity}};
    b2Body* ground;
};

Solids::Solids(Contacts& contacts) : solver(std::make_unique<Solver>(contacts)) {}

Solids::~Solids() = default;

void Solids::Add(Body& body) {
    body.slot = std::ssize(bodies);
    bodies.push_back(&body);
    // Colliders below may have belonged to the ground or to a body further up.
    ReviewBelow(*body.node);
}

void Solids::Remove(Body& body) {
    // The last body takes the freed slot, so removal needs no search but changes the order.
    bodies.back()->slot = body.slot;
    bodies[body.slot] = bodies.back();
    bodies.pop_back();
    if (!body.solid) return;
    while (b2Fixture* fixture = body.solid->GetFixtureList()) {
        Review(ColliderOf(fixture));
        Remove(ColliderOf(fixture));
    }
    solver->world.DestroyBody(std::exchange(body.solid, nullptr));
}

void Solids::Review(Collider& collider) {
    // A collider that has just become a trigger still has fixtures and must pass, for Rebuild to
    // remove them.
    if (collider.trigger && collider.solid.fixtures.empty()) return;
    if (!std::exchange(collider.solid.stale, true)) toReview.emplace_back(&collider);
}

void Solids::ReviewBelow(const Node& node) {
    for (const auto& component : node.Components()) {
        if (component->Class().IsA(ClassOf<Collider>())) Review(static_cast<Collider&>(*component));
    }
    for (const Node* child : node.Children()) ReviewBelow(*child);
}

void Solids::Remove(Collider& collider) {
    for (b2Fixture* fixture : collider.solid.fixtures) fixture->GetBody()->DestroyFixture(fixture);
    collider.solid.fixtures.clear();
    // With its known pieces gone, a collider that has any makes its fixtures afresh at the next
    // Rebuild.
    collider.solid.localPieces.clear();
}

b2Body& Solids::SolidOf(Body& body) {
    if (!body.solid) {
        b2BodyDef definition;
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&body);
        body.solid = solver->world.CreateBody(&definition);
        body.carried = true;
        Push(body);
    }
    return *body.solid;
}

void Solids::Rebuild(Collider& collider) {
    Collider::Solid& solid = collider.solid;
    solid.stale = false;
    if (!collider.serial || collider.trigger) return Remove(collider);

    Ref<Body> body = collider.GetInParents<Body>();
    // Below a disabled body the collider joins the ground, even if an enabled body lies further
    // up.
    if (body && !body->Enabled()) body = nullptr;
    const b2Transform frame = body ? TransformOf(*body->node) : solver->ground->GetTransform();
    const auto unchanged = [&](const Shape& now, const Shape& known) { return Alike(SeenFrom(frame, now), known); };
    if (body == solid.body && solid.layer == collider.node->GetLayer() &&
        std::ranges::equal(collider.pieces, solid.localPieces, unchanged)) {
        return;
    }

    Remove(collider);
    solid.body = body;
    solid.layer = collider.node->GetLayer();
    b2Body& owner = body ? SolidOf(*body) : *solver->ground;
    for (const Shape& piece : collider.pieces) {
        solid.localPieces.push_back(SeenFrom(frame, piece));
        if (b2Fixture* made = MakeFixture(owner, solid.localPieces.back(), collider)) solid.fixtures.push_back(made);
    }
    owner.SetAwake(true);
}

void Solids::ReviewAll() {
    for (Ref<Collider> collider : toReview) {
        if (collider) Rebuild(*collider);
    }
    toReview.clear();
}

void Solids::Coast() {
    ReviewAll();
    for (Body* body : bodies) {
        if (!body->solid && body->Live()) body->Coast();
    }
}

void Solids::Push(Body& body) {
    b2Body& solid = *body.solid;
    body.ClearForbiddenMotion();
    // A Dynamic body with a frozen position becomes kinematic: it still pushes others, but neither
    // gravity nor impacts move it.
    const bool falls = body.type == BodyType::Dynamic && !body.freezePosition;
    solid.SetType(falls ? b2_dynamicBody : body.type == BodyType::Static ? b2_staticBody : b2_kinematicBody);
    solid.SetFixedRotation(body.freezeRotation);
    solid.SetLinearDamping(body.drag);
    solid.SetAngularDamping(body.angularDrag);
    solid.SetLinearVelocity(ToSolver(body.velocity));
    solid.SetAngularVelocity(body.angularVelocity * radiansPerDegree);
    // Only on a change: waking the body at every step would keep it from ever sleeping.
    if (solid.GetGravityScale() != body.gravityScale) {
        solid.SetGravityScale(body.gravityScale);
        solid.SetAwake(true);
    }
    if (std::exchange(body.carried, false)) {
        const b2Transform frame = TransformOf(*body.node);
        solid.SetTransform(frame.p, frame.q.GetAngle());
        WakeWithNeighbours(solid);
    }
}

void Solids::Pull(Body& body) {
    const b2Body& solid = *body.solid;
    // Read from sleepers too: Box2D has zeroed their velocity, and an old one pushed back would
    // wake them.
    body.velocity = FromSolver(solid.GetLinearVelocity());
    body.angularVelocity = solid.GetAngularVelocity() * degreesPerRadian;
    if (!solid.IsAwake()) return;

    Node& node = *body.node;
    const Pose pose = node.WorldPose();
    const float turn = DeltaAngle(AngleOf(pose.axes[0]), solid.GetAngle() * degreesPerRadian);
    const Vec3 position(FromSolver(solid.GetPosition()), pose.origin.z);
    if (position != pose.origin) node.SetPosition(position);
    // A smaller turn is not lost: the node is compared with the solver's angle again after the
    // next step, so small turns add up until they count.
    if (std::abs(turn) > 0.01f) {
        const Ref<Node> parent = node.Parent();
        // Under a parent flipped by a scale of -1 in x, a turn of 10 degrees in the world is one
        // of -10 in the parent's frame.
        const bool mirrored = parent && glm::determinant(glm::mat2(parent->WorldPose().axes)) < 0;
        node.SetLocalRotation(glm::normalize(RotationZ(mirrored ? -turn : turn) * node.LocalRotation()));
    }
    node.WorldPose();  // Reading the pose asks for the next OnMoved.
    // Cleared after the writes above, so that the solver's own motion does not pass for a move by
    // the scene, which would have Push set the transform and wake the neighbours.
    body.carried = false;
}

void Solids::Solve() {
    ReviewAll();
    // The ground is always there, so a count of 1 means that nothing can move.
    if (solver->world.GetBodyCount() == 1) return;

    for (Body* body : bodies) {
        if (body->solid) Push(*body);
    }
    solver->world.Step(Time::step, velocityIterations, positionIterations);
    for (Body* body : bodies) {
        if (body->solid) Pull(*body);
    }
}
