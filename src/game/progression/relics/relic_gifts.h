#pragma once

// What relics leave beside the truck.

#include "engine/scene/component.h"

class WorldText;

/// Counts down, then hatches into nuggets.
class GoldenEgg : public Component {
public:
    float timer = 0;
    Ref<WorldText> incubationTimerText;

    void OnStart() override;
    void OnStep() override;
};

/// Drifts down to the ground, and opens when the truck or the robot comes near.
class SupplyBox : public Component {
public:
    /// Nuggets and a relic; a choice of three gifts; nothing.
    enum class SupplyBoxType { Normal, Three, Others };

    SupplyBoxType thisSupplyBoxType = SupplyBoxType::Normal;
    bool opened = false;
    Ref<Node> parachute;

    void OnStep() override;

    void SetSupplyBoxType(SupplyBoxType type) { thisSupplyBoxType = type; }

private:
    void Open();
};
