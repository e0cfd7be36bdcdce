// A node's place in the world: computed when asked for, and blended for drawing.

#include <bit>

#include "engine/scene/component.h"

namespace {

/// A move longer than this in one step or frame, or a turn sharper than about 60 degrees, is drawn as a jump.
constexpr float longestGlide = 2.5f;
constexpr float leastGlideAlignment = 0.87f;

glm::mat3 AxesOf(Quat rotation, Vec3 scale) {
    glm::mat3 axes = glm::mat3_cast(rotation);
    for (int axis = 0; axis < 3; ++axis) axes[axis] *= scale[axis];
    return axes;
}

const glm::mat3 identity(1);

bool IsUnturned(Quat rotation) { return rotation == Quat(1, 0, 0, 0); }

/// The same under a parent's axes, for drawing, where most nodes are not turned and hang under plain holders. The
/// shortcuts differ from the full product at most in the sign of a zero, which no picture shows. `ownPlain` tells
/// that the rotation is not turned and the scale is 1, `unturned` only the first; `plain` tells whether the result is
/// the identity. It is written in place and column by column, which spares copying matrices through the stack.
[[gnu::always_inline]] inline void DrawnAxes(const glm::mat3& above, bool abovePlain, Quat rotation, Vec3 scale,
                                             bool ownPlain, bool unturned, glm::mat3& axes, bool& plain) {
    if (ownPlain) {
        plain = abovePlain;
        const glm::mat3& from = abovePlain ? identity : above;
        for (int axis = 0; axis < 3; ++axis) axes[axis] = from[axis];
        return;
    }
    if (unturned) {
        for (int axis = 0; axis < 3; ++axis) axes[axis] = identity[axis] * scale[axis];
    } else {
        const glm::mat3 own = glm::mat3_cast(rotation);
        for (int axis = 0; axis < 3; ++axis) axes[axis] = own[axis] * scale[axis];
    }
    if (!abovePlain) axes = above * axes;
    // Scaled and not turned, under plain axes, is never the identity.
    plain = !(abovePlain && unturned) && axes == identity;
}

uint32_t LatestTick(const Clocks& clocks, bool ofStep) { return ofStep ? clocks.step : clocks.frame; }

Quat BlendRotation(Quat from, Quat to, float blend) {
    const float alignment = glm::dot(from, to);
    if (std::abs(alignment) < leastGlideAlignment) return to;
    return glm::normalize(from * (Sign(alignment) * (1 - blend)) + to * blend);
}

}  // namespace

void Node::SetLocalPosition(Vec3 position) {
    RememberMotion();
    localPosition = position;
    MarkStale(staleOrigin);
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    RememberMotion();
    localRotation = rotation;
    ownStale = true;
    MarkStale(staleOrigin | staleAxes);
}

void Node::SetLocalScale(Vec3 scale) {
    if (scale == localScale) return;
    localScale = scale;
    ownStale = true;
    MarkStale(staleOrigin | staleAxes);
}

void Node::SetPosition(Vec3 position) {
    if (!parent) return SetLocalPosition(position);
    // Most of what moves hangs under a plain holder.
    const Pose& above = parent->WorldPose();
    if (!parent->plainAxes) return SetLocalPosition(parent->ToLocal(position));
    RememberMotion();
    localPosition = position - above.origin;
    if (stale) return MarkStale(staleOrigin);
    // A fresh node stays fresh: what moves several times a step is asked where it is between the moves.
    world.origin = above.Point(localPosition);
    Moved(staleOrigin);
}

Quat Node::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Node::SetRight(Vec2 direction) {
    if (direction != Vec2()) SetAngle(AngleOf(direction));
}

Vec3 Node::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    Vec3 point = (parent ? parent->ToLocal(worldPoint) : worldPoint) - localPosition;
    if (localRotation.w != 1) point = glm::conjugate(localRotation) * point;
    if (localScale == Vec3(1)) return point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = localScale[axis] == 0 ? 0 : point[axis] / localScale[axis];
    return point;
}

/// Whatever is stale in a node is stale in all its descendants, so a second move costs nothing.
void Node::MarkStale(uint8_t parts) {
    if ((stale & parts) == parts) return;
    const bool wasFresh = stale == 0;
    stale |= parts;
    if (wasFresh) {
        Moved(parts);
    } else {
        MarkChildrenStale(parts);
    }
}

void Node::Moved(uint8_t parts) {
    if (hearsMoves) {
        // The bound holds against a listener that takes a component off.
        for (uint32_t listeners = hearsMoves & ~(1u << laterHearMoves); listeners; listeners &= listeners - 1) {
            const size_t index = std::countr_zero(listeners);
            if (index < components.size()) components[index]->OnMoved();
        }
        if (hearsMoves >> laterHearMoves) {
            for (size_t i = laterHearMoves; i < components.size(); ++i) {
                if (components[i]->Handles(Handler::OnMoved)) components[i]->OnMoved();
            }
        }
    }
    MarkChildrenStale(parts);
}

void Node::MarkChildrenStale(uint8_t parts) {
    if ((staleBelow & parts) == parts) return;
    staleBelow |= parts;
    for (Node* child : children) child->MarkStale(parts);
}

void Node::Refresh() const {
    static const Pose identity;
    const Pose& above = parent ? parent->WorldPose() : identity;
    if (stale & staleAxes) {
        world.axes = above.axes * AxesOf(localRotation, localScale);
        plainAxes = world.axes == glm::mat3(1);
    }
    world.origin = above.Point(localPosition);
    stale = 0;
    if (parent) parent->staleBelow = 0;
}

void Node::RememberMotion() {
    const Clocks& clocks = Service<Clocks>();
    const uint32_t tick = LatestTick(clocks, clocks.inStep);
    if (motion.tick != tick || motion.inStep != clocks.inStep) {
        motion = {localPosition, localRotation, tick, clocks.inStep, false};
    }
}

void Node::Snap() {
    RememberMotion();
    motion.jumped = true;
}

// Asked for every node of every picture: kept inside DrawnPose.
[[gnu::always_inline]] inline bool Node::Blends() const {
    return !motion.jumped && motion.tick == LatestTick(Service<Clocks>(), motion.inStep) &&
           Distance(motion.position, localPosition) <= longestGlide;
}

void Node::LookAtOwnAxes() const {
    ownStale = false;
    ownUnturned = IsUnturned(localRotation);
    ownPlain = ownUnturned && localScale == Vec3(1);
}

Vec3 Node::BlendedPosition(float stepBlend, float frameBlend) const {
    return glm::mix(motion.position, localPosition, motion.inStep ? stepBlend : frameBlend);
}

const Pose& Node::DrawnPose() const {
    if (!parent) return WorldPose();
    const Clocks& clocks = Service<Clocks>();
    if (drawnPicture != clocks.picture) {
        drawnPicture = clocks.picture;
        // Siblings share their holder, whose pose is then known already.
        const bool aboveKnown = parent->parent && parent->drawnPicture == clocks.picture;
        const Pose& above = !aboveKnown            ? parent->DrawnPose()
                            : parent->drawnBlended ? parent->drawn
                                                   : parent->WorldPose();
        const bool blends = Blends();
        drawnBlended = blends || parent->drawnBlended;
        if (drawnBlended) {
            const bool abovePlain = parent->drawnBlended ? parent->drawnPlain : parent->plainAxes;
            if (blends && motion.rotation != localRotation) {
                const float blend = motion.inStep ? clocks.stepBlend : clocks.frameBlend;
                const Quat rotation = BlendRotation(motion.rotation, localRotation, blend);
                const bool unturned = IsUnturned(rotation);
                DrawnAxes(above.axes, abovePlain, rotation, localScale, unturned && localScale == Vec3(1), unturned,
                          drawn.axes, drawnPlain);
            } else {
                // Most nodes drawn blended are the parts of something that moves, and keep their own axes.
                if (ownStale) LookAtOwnAxes();
                DrawnAxes(above.axes, abovePlain, localRotation, localScale, ownPlain, ownUnturned, drawn.axes,
                          drawnPlain);
            }
            const Vec3 local = blends ? BlendedPosition(clocks.stepBlend, clocks.frameBlend) : localPosition;
            // Under plain axes, as most are, the product would give the position itself but for the sign of a zero.
            drawn.origin = abovePlain ? above.origin + local : above.Point(local);
        }
    }
    return drawnBlended ? drawn : WorldPose();
}

Vec3 Node::ShownPosition() const {
    if (!parent) return localPosition;
    const Vec3 local = Blends() ? BlendedPosition(Service<Clocks>().StepFraction(), 1) : localPosition;
    return parent->ShownPosition() + parent->WorldPose().axes * local;
}
