/*
 * Gives nodes, tints and component fields one form: up to four floats, of which `parts` selects
 * those to write. Get and Set choose the access by `of`; neither tests `object`, so callers must.
 * Set first reads the present value to keep what lies outside `parts`, so that a writer of x
 * leaves y alone.
 */
#include "engine/anim/property.h"

#include "engine/base/log.h"
#include "engine/scene/tintable.h"

namespace {

/// The turn about z, apart from a mirroring half turn about y.
float TwistOf(Quat rotation) {
    const bool mirrored = (rotation * Axis::forward).z < 0;
    // With h as half the angle, a plain turn holds sin h and cos h in z and w; the half turn about
    // y moves them to x and y.
    const float half = mirrored ? std::atan2(rotation.x, rotation.y) : std::atan2(rotation.z, rotation.w);
    return DeltaAngle(0, 2 * half * degreesPerRadian);
}

void SetTwist(Node& node, float angle) {
    // Keeps the side that the node faces; a tilt about x or y is dropped.
    const bool mirrored = (node.LocalRotation() * Axis::forward).z < 0;
    node.SetLocalRotation(mirrored ? Euler(0, 180, angle) : RotationZ(angle));
}

}  // namespace

Property Property::TintOf(Ref<Node> node, uint8_t parts) {
    // No node gives an empty property, whereas a node without a tint fails.
    if (!node) return {};
    const Ref<Tintable> tintable = node->Get<Tintable>();
    if (!tintable) Fail("{} has nothing with a colour", node->Path());
    return {Of::Tint, parts, Ref<Object>(tintable.GetHandle())};
}

Vec4 Property::Get() const {
    const auto node = [&]() -> Node& { return static_cast<Node&>(*object); };
    switch (of) {
        case Of::Position: return {node().Position(), 0};
        case Of::LocalPosition: return {node().LocalPosition(), 0};
        case Of::Angle: return {TwistOf(node().LocalRotation()), 0, 0, 0};
        case Of::Scale: return {node().LocalScale(), 0};
        case Of::Tint: return ToVec4(dynamic_cast<Tintable&>(*object).GetTint());
        case Of::Field: break;
    }
    Vec4 value(0);
    for (int i = 0; i < 4; ++i) {
        // Reads only the selected floats, since a field of one float has no second behind it.
        if (parts >> i & 1) value[i] = field[i];
    }
    return value;
}

void Property::Set(Vec4 value) const {
    const auto node = [&]() -> Node& { return static_cast<Node&>(*object); };
    // Position (3, 5, 0) with parts y and value (0, 8, 0, 0) becomes (3, 8, 0).
    const auto merged = [&] { return glm::mix(Get(), value, glm::bvec4(parts & x, parts & y, parts & z, parts & w)); };
    switch (of) {
        case Of::Position: return node().SetPosition(merged());
        case Of::LocalPosition: return node().SetLocalPosition(merged());
        // An angle is the first component, whatever `parts` says.
        case Of::Angle: return SetTwist(node(), value.x);
        case Of::Scale: return node().SetLocalScale(merged());
        case Of::Tint:
            value = merged();
            return dynamic_cast<Tintable&>(*object).SetTint({value.r, value.g, value.b, value.a});
        case Of::Field: break;
    }
    for (int i = 0; i < 4; ++i) {
        if (parts >> i & 1) field[i] = value[i];
    }
}

bool Property::Covers(const Property& other) const {
    // Local and world position count as one, as both move the node.
    const auto family = [](Of of) { return of == Of::LocalPosition ? Of::Position : of; };
    // No part of the other may lie outside these: xy covers y, but y does not cover xy.
    return object.GetHandle() == other.object.GetHandle() && family(of) == family(other.of) && field == other.field &&
           (other.parts & ~parts) == 0;
}
