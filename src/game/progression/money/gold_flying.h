#pragma once

#include "engine/scene/component.h"

/// A coin that curves toward the truck and pays one gold on arrival.
class GoldFlying : public Component {
public:
    enum class FlyingBeginDirEnum { HorizontalToTruck, VerticalToTruck };

    /// Sets off straight up, or away from the truck. The spawner chooses before the first step.
    FlyingBeginDirEnum thisFlyingBeginDir = FlyingBeginDirEnum::HorizontalToTruck;
    Vec3 moveDir{};

    void OnStart() override;
    void OnStep() override;
};
