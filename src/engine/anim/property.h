#pragma once

#include "engine/scene/component.h"

/// A node, given as itself or by any of its components.
struct NodeRef {
    Ref<Node> node;

    template <class T>
    NodeRef(Ref<T> target) : NodeRef(target.Get()) {}
    NodeRef(Node* node) : node(node) {}
    NodeRef(const Component* component) : node(component ? component->node : nullptr) {}
};

/// Up to four numbers of a node or component that tweens and clips can drive.
struct Property {
    enum class Of { Position, LocalPosition, Angle, Scale, Tint, Field };
    /// Which of the four numbers are meant.
    enum Parts : uint8_t { x = 1, y = 2, z = 4, w = 8, xy = 3, xyz = 7, all = 15 };

    Of of = Of::Field;
    uint8_t parts = all;
    Ref<Object> object;
    /// Of::Field: the floats inside the component.
    float* field = nullptr;

    static Property OfNode(Ref<Node> node, Of of, uint8_t parts = xyz) { return {of, parts, node}; }
    /// Throws unless the node has a Tintable.
    static Property TintOf(Ref<Node> node, uint8_t parts = all);

    /// The object must be alive.
    Vec4 Get() const;
    /// Leaves the other parts as they are.
    void Set(Vec4 value) const;
    /// Whether setting this overwrites all of the other.
    bool Covers(const Property& other) const;
};

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }
