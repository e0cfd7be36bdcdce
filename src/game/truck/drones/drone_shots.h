#pragma once

// The drones' shots.

#include "engine/base/curve.h"
#include "game/truck/shots/damage_base.h"

class DroneFire;

/// Flies as the gun drone sent it, and ends at its first monster or at the ground.
class DroneBullet : public DamageBase {
public:
    void OnStep() override;
    void HitMonster(Monster& monster) override;

    void SetVelocity(Vec3 velocity);
    void DestroyBullet();

private:
    bool spent = false;
};

/// Falls from the bomb drone and blasts every monster within `bulletSize` once.
class DroneBulletBomb : public DamageBase {
public:
    bool explosioned = false;
    Ref<Node> damageRange;  ///< The blast's circle.

    void OnStep() override;
    void HitMonster(Monster&) override;

    void SetRange(float size);
    void Explosion();
};

/// A flame from the fire drone's nozzle that burns the monsters in its box four times a second.
class DroneBulletFire : public DamageBase {
public:
    Ref<Monster> targetMonster;
    float timer = 0;
    Vec3 fireDir{1, 0, 0};
    Vec2 fireSize{2, 1};
    Ref<Node> fireParticleSystem;
    Ref<DroneFire> droneFire;

    void OnStart() override;
    void OnStep() override;

    void SetBulletSize(float size);

private:
    Routine Burn();
};

/// Blades that spin round the knife drone for 1.5 s.
class DroneBulletKnife : public DamageBase {
public:
    Ref<Node> knife;
    float rotateSpeed = 5;
    float timer = 0;
    Curve rotateSpeedCurve;

    void OnStep() override;
    void HitMonster(Monster&) override {}
    void TouchMonster(Monster& monster);
};

/// On each blade of the knife.
class DroneBulletKnifeSelf : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
};
