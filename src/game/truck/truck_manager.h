#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

/// One truck model: a child of the truck, with the multipliers that it brings.
class TruckSelf : public Component {
public:
    float truckSize = 3;  ///< The radius of its shield.
    float truckMoveSpeedMultiplier = 1;
    float attackSpeedMultiplier = 1;
    float attackDamageMultiplier = 1;
    float lifeMultiplier = 1;
    int additionalWeaponCount = 0;  ///< Extra copies of each weapon kind that is equipped.
    Ref<Node> weaponsRoot;
    std::vector<Ref<SpriteRenderer>> truckSpriteRenderList;

    void OnEnable() override;
    void OnStart() override;

    void EnterInvisible();
    void EndInvisible() { SetOpacity(1); }

private:
    void SetOpacity(float alpha);
};

/// Activates the model that was chosen in the hub.
class TruckManager : public Component {
public:
    enum class TruckType { Wolf, Berserker, Beast, ThreeHands };

    static inline Ref<TruckManager> instance;

    TruckType thisTruckType = TruckType::Wolf;
    Ref<TruckSelf> truckWolf, truckBerserker, truckBeast, truckThreeHands;
    Ref<TruckSelf> currentTruckSelf;
    int truckIndex = 0;
    float truckSize = 3;

    void OnCreate() override;
    void OnStart() override;

    void SetData();
    /// Silences the engine.
    void TruckDestroyed();
};
