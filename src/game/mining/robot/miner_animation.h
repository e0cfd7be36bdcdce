#pragma once

#include "engine/scene/component.h"

class Animator;
class SpriteRenderer;

/// Shows the chosen tool's child type, and turns the events of the dig clips into blows. A clip's length and speed are
/// therefore the dig rate.
class MinerAnimation : public Component {
public:
    static inline Ref<MinerAnimation> instance;

    Ref<Animator> animator;
    /// By child type.
    std::vector<Ref<SpriteRenderer>> pickaxeSpriteRenderers, drillSpriteRenderers, impactSpriteRenderers;
    bool digOver = false;  ///< The next blow is armed.

    void OnCreate() override;
    void OnStart() override;

    /// To the pickaxe's or impact tool's speed. The drill sets its own.
    void SetAnimationSpeed();
    void SetAnimationSpeed(float speed);

    // Clip events. Each DigOver arms one blow.
    void DigOver() { digOver = true; }
    void DigPoint();
    void DigLeftPoint() { DigPoint(); }
    void DigDownPoint() { DigPoint(); }
    void DigUpPoint() { DigPoint(); }
};
