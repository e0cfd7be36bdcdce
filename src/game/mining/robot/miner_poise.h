#pragma once

#include "engine/scene/component.h"

/// The robot moves as a point. This, on the node that carries its drawing, makes it look like a body: it keeps clear of
/// the rock, leans into its flight and wears the bag on its back.
class MinerPoise : public Component {
public:
    float clearance = 0.36f;
    Ref<Node> leaning;
    Ref<Node> jet;

    void OnStep() override;

private:
    Vec2 OffsetClearOfRock() const;
};
