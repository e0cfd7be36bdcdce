#pragma once

#include "engine/scene/component.h"

/// Keeps a floor under the truck, also where the surface is dug away.
class GroundCollider : public Component {
public:
    void OnStep() override;
};

/// The weather of a run.
class WorldDataManager : public Component {
public:
    static inline Ref<WorldDataManager> instance;

    float windForce = 0;  ///< Positive blows to the right.

    void OnCreate() override;
};
