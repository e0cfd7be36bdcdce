#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

class Body;
class b2Fixture;

/// A shape that follows its node's position, rotation, scale and mirroring, on its node's layer. Queries find it from
/// the moment it is enabled. Once it is, change its fields through the setters.
///
/// A solid collider stops bodies: it belongs to the nearest Body at or above its node, and is fixed ground without
/// one. Whatever is moved by hand and need not stop a body should be a trigger, which is far cheaper.
class Collider : public Component {
public:
    bool trigger = false;
    Vec2 offset;
    float friction = 0.4f;
    float bounce = 0;

    void SetTrigger(bool on);
    void SetOffset(Vec2 newOffset);
    /// Moves the collider, and its node, to another layer.
    void SetLayer(Layer newLayer);

    /// These see an enabled collider where it is now.
    Bounds WorldBounds() const;
    /// Its node's position, flat, read where the shape is kept: for a pass over many colliders that would rather not
    /// fetch their nodes too.
    Vec2 NodePosition() const;
    bool Overlaps(const Shape& shape) const;
    bool Contains(Vec2 point) const { return Overlaps(Shape::Circle(point, 0)); }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { Reshape(); }
    void OnParentChanged() override { Reshape(); }

protected:
    /// Has the shape placed anew before it is next needed.
    void Reshape();
    /// The collider's pieces at that pose, in storage of its own.
    virtual std::span<const Shape> Place(const Pose& pose) = 0;

private:
    friend class ColliderGrid;
    friend class Contacts;
    friend class Physics;
    friend class Solids;

    bool PiecesOverlap(const Shape& shape) const {
        return std::ranges::any_of(pieces, [&](const Shape& piece) { return piece.Overlaps(shape); });
    }

    /// Counts up with every enabling of a collider, so it orders contacts; 0 while disabled.
    uint32_t serial = 0;
    bool stale = false;
    std::span<const Shape> pieces;
    Bounds bounds;
    Vec2 placedAt;  ///< Where the node was when the shape was placed, which a move of the node has done anew.

    /// Where the collider is filed.
    struct Filing {
        int grid = -1, bucket = 0, inBucket = 0, inMembers = 0;
    } filing;

    /// What the solver has of it.
    struct Solid {
        bool stale = false;
        Layer layer;
        Ref<Body> body;
        std::vector<Shape> localPieces;
        std::vector<b2Fixture*> fixtures;
    } solid;
};

class BoxCollider : public Collider {
public:
    Vec2 size{1};

    void SetSize(Vec2 newSize);

private:
    std::span<const Shape> Place(const Pose& pose) override;

    Shape shape;
};

/// Under an uneven scale the radius follows the longer axis.
class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    void SetRadius(float newRadius);

private:
    std::span<const Shape> Place(const Pose& pose) override;

    Shape shape;
};

/// Any outline that does not cross itself.
class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points;

    void SetPoints(std::vector<Vec2> newPoints);

private:
    std::span<const Shape> Place(const Pose& pose) override;

    std::vector<std::array<Vec2, 3>> triangles;
    std::vector<Shape> shapes;
};
