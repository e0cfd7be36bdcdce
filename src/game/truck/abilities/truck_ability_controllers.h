#pragma once

// The ten abilities. Each makes its shot when it fires; four of them aim first.

#include "game/truck/abilities/truck_ability_base.h"

/// Throws the truck forward.
class TruckAbilityDashController : public TruckAbilityBase {
public:
    void AbilityWork() override;
    void LoadData() override;
};

/// Hides the truck from monsters and lets it drive faster for a while.
class TruckAbilityInvisibleSpeedUpController : public TruckAbilityBase {
public:
    void AbilityWork() override;
};

/// Leaps forward and lands with a blow.
class TruckAbilityJumpController : public TruckAbilityBase {
public:
    void AbilityWork() override;
};

/// Widens the view and the weapons' reach for a while.
class TruckAbilitySuperVisionController : public TruckAbilityBase {
public:
    void AbilityWork() override;
};

/// A pair of blades that snaps shut over the truck.
class TruckAbilityScissorsController : public TruckAbilityBase {
public:
    void AbilityWork() override;
};

/// A volley of homing missiles at the nearest monsters.
class TruckAbilityMissileLuncherController : public TruckAbilityBase {
public:
    void AbilityWork() override;
};

/// A hole at the chosen point that draws monsters in.
class TruckAbilityBlackHoleController : public TruckAbilityBase {
public:
    float holeRadius = 3;

    void AbilityTrigger() override;
    void AbilityWork() override;
    void LoadData() override;
    void ShowRange();
};

/// A cross that strikes at the chosen point; a kill makes it ready again.
class TruckAbilityDeathCrossController : public TruckAbilityBase {
public:
    void AbilityTrigger() override;
    void AbilityWork() override;
    void ShowRange();
    void KillMonsterFastCD() { After(0.2f, &TruckAbilityDeathCrossController::FastCDDelay); }
    void FastCDDelay() { timer = 1; }
};

/// A trap thrown toward the pointer, which holds the first monster that it meets.
class TruckAbilityMonsterTrapController : public TruckAbilityBase {
public:
    void AbilityTrigger() override;
    void AbilityWork() override;
    void ShowRange();
};

/// A beam from the truck that follows the pointer.
class TruckAbilityBreakDownLaserController : public TruckAbilityBase {
public:
    void AbilityTrigger() override;
    void AbilityWork() override;
    void ShowRange();
};
