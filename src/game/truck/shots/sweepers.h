#pragma once

// The shots that plough through a crowd along `moveDir`, hitting every monster they touch.

#include "game/truck/shots/damage_base.h"

class SpriteRenderer;

/// Flies out, slows, and comes back along its line to the truck.
class Boomerang : public DamageBase {
public:
    float speedMultiplier = 1;
    bool back = false;
    Ref<SpriteRenderer> boomerang;

    void OnCreate() override;
    void OnStep() override;
    void HitMonster(Monster& monster) override;

private:
    void AutoBack() { back = true; }
};

class MovingGear : public DamageBase {
public:
    Ref<Node> gearRoot;

    void OnStep() override;
    void HitMonster(Monster& monster) override;
};

/// Wobbles about its course.
class ElectronicPoint : public DamageBase {
public:
    Vec2 moveDirBase, moveDirOffset;
    float rotateTimer = 0, rotateSpeed = 0, rotateAmplitude = 0;

    void OnStart() override;
    void OnStep() override;

    void SetRotateSpeed(float speed) { rotateSpeed = speed; }
    void SetRotateAmplitube(float amplitude) { rotateAmplitude = amplitude; }
};

/// Also shocks all within `bulletSize`, once a second.
class LightningBall : public DamageBase {
public:
    Ref<Node> lightningFlashEffectPrefab;

    void OnCreate() override;
    void OnStart() override { Every(1, 1, &LightningBall::DealDamage); }
    void OnStep() override;

private:
    void DealDamage();
};

/// Gathers speed from a standstill.
class HorizontalWave : public DamageBase {
public:
    float moveSpeedMultiplier = 0;
    bool velocityFixed = false;

    void OnStart() override { node->DestroyAfter(lastTime); }
    void OnStep() override;
    void HitMonster(Monster& monster) override;

    void SetTrailSize(float width);
};
