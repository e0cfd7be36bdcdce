#pragma once

#include "engine/scene/component.h"

class AbilityContainer;
class Sprite;

/// An active mining device. It has a button on the ability bar and charges at `cdSpeed` a second; pressed when full,
/// it fires once. A device comes charged, from the moment its object is first turned on.
class DeviceBase : public Component {
public:
    std::string deviceName;
    Ref<Sprite> deviceIcon;  ///< Shown on its button.
    float cdSpeed = 0;
    float deviceInterval = 1;  ///< The charge that counts as full.
    float deviceTimer = 0;
    Ref<AbilityContainer> currentAbilityContainer;

    void OnStart() override;
    void OnStep() final;

    /// Asks the ability bar for a button of its own.
    virtual void InitAbilityContainer();
    /// Spends the charge; each device fires as well.
    virtual void DeviceInvoke() { deviceTimer = 0; }
    /// Reads the device's values from the level table.
    virtual void LoadData() {}
};
