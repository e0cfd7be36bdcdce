#pragma once

// The weapons that never miss: their shots are handed the monsters they strike.

#include "game/truck/weapons/weapon_base.h"

class LineRenderer;

/// Chains the `targetCount` nearest monsters.
class TeslaTowerLuncher : public WeaponBase {
public:
    void LoadData() override;

private:
    void Fire() override;
};

/// Strikes half of all monsters, wherever they are.
class ThanosFingerController : public WeaponBase {
public:
    void LoadData() override;

private:
    void Fire() override;
};

/// Gathers a storm over each of the `targetCount` highest monsters.
class TopLightningController : public WeaponBase {
public:
    void LoadData() override;

private:
    void Fire() override;
};

/// Holds a torch to its target and burns it four times a second, whatever its attack speed.
class WeldingController : public WeaponBase {
public:
    float weldingTimer = 0;
    Ref<LineRenderer> weldingLine;
    Ref<Node> weldingPoint;  ///< The torch's tip; active while it burns.

    void OnStep() override;
    void LoadData() override;

private:
    void DealDamage();
};
