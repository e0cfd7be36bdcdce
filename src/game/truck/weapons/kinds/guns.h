#pragma once

// The weapons that fire bullets, `bulletSplitCount` + 1 at a time.

#include "game/truck/weapons/weapon_base.h"

/// The only weapon with a clip to reload.
class GunController : public WeaponBase {
public:
    Ref<Node> gunBody;  ///< Recoils.

    void OnStep() override;
    void LoadData() override;

private:
    void Fire() override;
};

/// Shoots only at what is overhead.
class TopGunController : public WeaponBase {
public:
    void OnStep() override;
    void LoadData() override;

private:
    void Fire() override;
};

class SniperController : public WeaponBase {
public:
    void LoadData() override;

private:
    void Fire() override;
};
