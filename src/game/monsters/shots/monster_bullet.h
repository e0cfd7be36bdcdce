#pragma once

#include "engine/scene/component.h"

class LineRenderer;

/// A monster's shot. It flies by its Body until it meets the truck's shield or the ground.
class MonsterBullet : public Component {
public:
    Vec3 moveDir;
    float moveSpeed = 0;
    float bulletDamage = 0;

    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    // Set these before it starts.
    void SetMoveDir(Vec3 dir) { moveDir = dir; }
    void SetMoveSpeed(float speed) { moveSpeed = speed; }
    void BecomeBossBullet();

private:
    void Burst();
};

/// A lobbed shot; its Body's gravity bends the flight.
class MonsterThrowerBullet : public MonsterBullet {};

/// A beam that widens toward the truck, and always hits it once.
class MonsterLaserBullet : public Component {
public:
    Ref<LineRenderer> laserLine;
    float attackTimer = 0;
    bool attackDone = false;

    void OnStart() override;
    void OnStep() override;

    void AttackPoint();
};
