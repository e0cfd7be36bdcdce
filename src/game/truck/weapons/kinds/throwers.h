#pragma once

#include "game/truck/weapons/weapon_base.h"

class FlameBullet;
class IceBullet;
class JetBullet;

/// A weapon that fires no shots: it carries a jet, which is on and swings after the target while there is one.
class ThrowerController : public WeaponBase {
public:
    bool shooting = false;

protected:
    /// One step. True if there is a target.
    bool Sweep(JetBullet& jet);
    /// Runs the bonuses, then hands the jet its damage and size.
    void Charge(JetBullet& jet, float size);

private:
    void FireOn() { Switch(true); }
    void FireOff() { Switch(false); }
    void Switch(bool on);
};

class FlameThrowerController : public ThrowerController {
public:
    Ref<FlameBullet> flameBullet;

    void OnCreate() override;
    void OnStep() override;
    void LoadData() override;
};

class IceThrowerController : public ThrowerController {
public:
    Ref<IceBullet> iceBullet;

    void OnCreate() override;
    void OnStep() override;
    void LoadData() override;
};
