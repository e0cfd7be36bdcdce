/*
 * Turns each collider's fields and its node's pose into world-space shapes. Setters and node moves
 * only mark the collider stale; the physics service later calls Place for all stale ones together.
 * Reads therefore refresh the service first. The spans that Place returns point into the collider
 * itself and hold until it is placed again.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"

COMPONENT(Collider, Component, FIELDS(trigger, offset, friction, bounce), ORDER(-900));
COMPONENT(BoxCollider, Collider, FIELDS(size), ORDER(-900));
COMPONENT(CircleCollider, Collider, FIELDS(radius), ORDER(-900));
COMPONENT(PolygonCollider, Collider, FIELDS(points), ORDER(-900));

void Collider::OnEnable() { Service<Physics>().Add(*this); }

void Collider::OnDisable() { Service<Physics>().Remove(*this); }

void Collider::Reshape() {
    // A disabled collider is placed when it is next enabled, and one already marked is in the
    // queue, so neither is added.
    if (serial && !stale) Service<Physics>().MarkStale(*this);
}

void Collider::SetTrigger(bool on) {
    trigger = on;
    Reshape();
}

void Collider::SetOffset(Vec2 newOffset) {
    offset = newOffset;
    Reshape();
}

void Collider::SetLayer(Layer newLayer) {
    node->SetLayer(newLayer);
    Reshape();
}

Bounds Collider::WorldBounds() const {
    Service<Physics>().Refresh();
    return bounds;
}

Vec2 Collider::NodePosition() const {
    Service<Physics>().Refresh();
    return placedAt;
}

bool Collider::Overlaps(const Shape& shape) const {
    Service<Physics>().Refresh();
    // A disabled collider keeps its old pieces, so the serial has to rule it out.
    return serial && PiecesOverlap(shape);
}

void BoxCollider::SetSize(Vec2 newSize) {
    size = newSize;
    Reshape();
}

std::span<const Shape> BoxCollider::Place(const Pose& pose) {
    const Vec2 center = pose.Flat(offset);
    const Vec2 x = Vec2(pose.axes[0]) * size.x * 0.5f, y = Vec2(pose.axes[1]) * size.y * 0.5f;
    shape = Shape::Polygon({center - x - y, center + x - y, center + x + y, center - x + y});
    return {&shape, 1};
}

void CircleCollider::SetRadius(float newRadius) {
    radius = newRadius;
    Reshape();
}

std::span<const Shape> CircleCollider::Place(const Pose& pose) {
    const Vec2 x = pose.axes[0], y = pose.axes[1];
    // Compares squared lengths to take a single root: axes of length 2 and 3 turn a radius of 0.5
    // into 1.5.
    shape = Shape::Circle(pose.Flat(offset), radius * std::sqrt(std::max(glm::dot(x, x), glm::dot(y, y))));
    return {&shape, 1};
}

void PolygonCollider::SetPoints(std::vector<Vec2> newPoints) {
    points = std::move(newPoints);
    // An empty list makes Place triangulate again; moves and offsets reuse the triangles.
    triangles.clear();
    Reshape();
}

std::span<const Shape> PolygonCollider::Place(const Pose& pose) {
    if (triangles.empty()) triangles = Triangulate(points);
    shapes.clear();
    for (const auto& [a, b, c] : triangles) {
        shapes.push_back(Shape::Polygon({pose.Flat(a + offset), pose.Flat(b + offset), pose.Flat(c + offset)}));
    }
    return shapes;
}
