#pragma once

// The weapons that send one shot on its way at each firing.

#include "game/truck/weapons/weapon_base.h"

class MissileLuncher : public WeaponBase {
public:
    void LoadData() override;

private:
    void Fire() override;
};

class LaserLuncher : public WeaponBase {
public:
    void LoadData() override;

private:
    void Fire() override;
};

class BoomerangeLuncher : public WeaponBase {
public:
    void LoadData() override;

private:
    void Fire() override;
};

class ElectronicPointLuncher : public WeaponBase {
public:
    float bulletRotateSpeed = 0, bulletRotateAmplitude = 0;  ///< How its shots wobble.

    void LoadData() override;

private:
    void Fire() override;
};

class LightningBallLuncher : public WeaponBase {
public:
    void LoadData() override;

private:
    void Fire() override;
};

class HorizontalWaveLuncher : public WeaponBase {
public:
    void LoadData() override;

private:
    void Fire() override;
};

/// Rolls gears out from under the truck, at monsters on the ground.
class GearLuncher : public WeaponBase {
public:
    void OnStep() override;
    void LoadData() override;

private:
    void Fire() override;
};

/// Lobs barrels at monsters on the ground.
class GasolineBarrelsController : public WeaponBase {
public:
    void OnStep() override;
    void LoadData() override;

private:
    void Fire() override;
};
