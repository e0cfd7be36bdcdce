#pragma once

#include <optional>

#include "engine/scene/component.h"

/// What a node of the interface inherits from its ancestors.
struct Appearance {
    Color tint;
    float flash = 0;             ///< How far pictures are brightened toward white.
    Vec2 shift;                  ///< Screen pixels; moves the picture, not what the pointer hits.
    std::optional<Bounds> clip;  ///< Screen pixels.
    bool catchesPointer = true;
};

/// A component that takes part in the passes of the canvas above it.
class Widget : public Component {
public:
    /// Once a frame, after the widgets of the node's descendants: sizes and places things.
    virtual void Arrange() {}
    /// Changes how the node and its descendants appear.
    virtual void Style(Appearance&) const {}
};

/// The live widgets of one node.
template <class Visit>
void ForEachWidget(const Node& node, Visit&& visit) {
    // By index, since a visit may add components. NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0; i < node.Components().size(); ++i) {
        Component& component = *node.Components()[i];
        if (component.Live() && component.Class().IsA(ClassOf<Widget>())) visit(static_cast<Widget&>(component));
    }
}
