#pragma once

#include "engine/scene/component.h"

class AbilityContainer;
class AbilityRangeDisplay;
class LineRenderer;
class Sprite;
class SpriteRenderer;
class TruckAbilityDataSO;

/// An active skill of the truck with its button in the ability bar. It is ready when switched on, spends its charge
/// when it fires while the truck drives, and charges again at `cdSpeed` × (`abilityLevel` + 1) a second.
class TruckAbilityBase : public Component {
public:
    Ref<Sprite> truckAbilityIcon;
    Ref<TruckAbilityDataSO> currentTruckAbilityDataSO;  ///< The ability that switches this controller on.
    int abilityLevel = 0;
    float timer = 0;  ///< Ready from 1.
    float cdSpeed = 0.2f;
    Ref<AbilityContainer> currentAbilityContainer;
    Vec3 bulletPos;        ///< Where the aim was confirmed.
    Vec3 bulletFlyingDir;  ///< From the truck toward that point, for aims along a line.

    void OnStart() override;
    void OnStep() override;

    /// Fires, if the truck drives and the charge is full.
    virtual void AbilityTrigger();
    virtual void AbilityWork() {}
    /// Reads the values of the ability's level; runs whenever the ability is gained or raised.
    virtual void LoadData() {}

    /// Fires at once, whatever the state and the charge.
    void AbilityConfirm();
    void InitAbilityContainer();
    Ref<AbilityRangeDisplay> NewAbilityRangeDisplay();

protected:
    bool Ready() const;
    /// Opens the aim, unless this ability's aim is open already.
    Ref<AbilityRangeDisplay> OpenPicker(int displayType);

private:
    Ref<AbilityRangeDisplay> picker;
};

/// Holds the truck's ten ability controllers, inactive until their abilities are gained.
class TruckAbilityManager : public Component {
public:
    static inline Ref<TruckAbilityManager> instance;

    std::vector<Ref<TruckAbilityBase>> allTruckAbilityBase;

    void OnCreate() override { instance = this; }

    /// Switches on the controllers of that ability and lets them read its level.
    void ActiveController(Ref<TruckAbilityDataSO> truckAbilityDataSO);
};

/// The aim of an ability: it follows the pointer until the primary button confirms it or the secondary one cancels it.
class AbilityRangeDisplay : public Component {
public:
    enum class DisplayType { Circle, LineFromTruck, Cross };

    DisplayType thisDisplayType = DisplayType::Circle;
    Ref<TruckAbilityBase> truckAbilityBase;
    Ref<SpriteRenderer> circleSpriteRenderer;
    Ref<LineRenderer> lineRenderer;
    Ref<Node> cross;
    Ref<LineRenderer> circleLine;
    float circleRadius = 0;

    void OnStep() override;
    void OnFrame() override;

    void SetDisplayType(DisplayType type) { thisDisplayType = type; }
    void ShowCircle(float radius);

    /// The pointer's place in the world, at z 0.
    static Vec3 PointerPosition();

private:
    void Follow(Vec3 pointer);
    void Confirm();

    bool armed = false;  ///< The press that opened it is over.
};
