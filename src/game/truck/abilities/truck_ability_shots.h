#pragma once

// What the abilities make when they fire. Each reads the value of its ability's level when it starts.

#include "engine/base/curve.h"
#include "engine/scene/layers.h"
#include "game/truck/shots/damage_base.h"

class Animator;
class AudioSource;
class LineRenderer;
class SpriteRenderer;
class TruckAbilityDeathCrossController;

/// Carries the truck along `posOffsetCurve` for up to `posOffsetMaxLength` the way it faces, within the world.
class TruckAbilityDashBullet : public Component {
public:
    Vec3 startPos;
    Curve posOffsetCurve;
    float posOffsetMaxLength = 0;
    float timer = 0;
    std::vector<Ref<Node>> fireEffects;
    float fireEffectTimer = 0, fireSizeCurrent = 0, fireSizeLastFrame = 0, curveValue = 0;
    Ref<AudioSource> dashAudioSource;
    bool dashingRight = true;

    void OnStart() override;
    void OnStep() override;
    void OnFrame() override;

private:
    void UpdateFire();
};

/// The truck fades, drives faster and is left alone by monsters until `lastTime` is up.
class InvisibleSpeedUpBullet : public Component {
public:
    float timer = 0;
    float lastTime = 0;

    void OnStart() override;
    void OnStep() override;
    void InvisibleOver();
};

/// Lifts the truck along `jumpHeightCurve` and lands it with a blow to the ground and the monsters under it.
/// The timers mark the leap, the fall and the landing, in that order and below 1.
class TruckAbilityJumpBullet : public Component {
public:
    Vec3 startPos;
    Curve jumpHeightCurve;
    float jumpHeightMax = 4;
    float timer = 0;
    Ref<Animator> truckAnimator;  ///< Of the model with legs; none on the others.
    bool jumping = false;
    float jumpUpTimer = 0.1f;
    bool jumpUp = false;
    float landingTimer = 0.6f;
    bool landing = false;
    float landedTimer = 0.9f;
    bool landed = false;
    float landedDamageValue = 0;

    void OnStart() override;
    void OnStep() override;
    void BeginJump() { jumping = true; }

private:
    void Cue(std::string_view trigger) const;
    void Land(float x);
};

/// Lets the truck see farther for a while.
class SuperVisionBullet : public Component {
public:
    void OnStart() override;
    void SuperVisionOver();

private:
    static void Refresh();
};

/// Two blades round the truck; the second swings over it onto the ground. Its blades report their contacts.
class TruckAbilityEnergyScissorsBullet : public DamageBase {
public:
    Curve scissorAngleCurve;
    float timer = 0;
    std::vector<Ref<Node>> scissors;
    bool hitGrounded = false;

    void OnStart() override;
    void OnStep() override;
    void TouchMonster(Monster& monster);
};

/// On each blade of the scissors.
class TruckAbilityEnergyScissorsBulletSelf : public Component {
public:
    Ref<TruckAbilityEnergyScissorsBullet> bullet;

    void OnTriggerEnter(Collider& other) override;
};

/// Five missiles, one after another, at the nearest monsters.
class TruckAbilityMissileBullet : public Component {
public:
    std::vector<Ref<Monster>> targetMonsters;

    void OnStart() override;

private:
    Routine Launch();
};

/// Rises, then bends toward its target and blows up at it. Without a target it flies straight until it meets a monster
/// or its fuel ends; when its target is gone, it blows up where it is.
class FlyingEagleMissile : public Component {
public:
    Ref<Monster> targetMonster;
    Vec3 flyingDir;
    Vec3 dirToMonster;
    float flyingSpeed = 1;
    float timer = 0;
    float damageValue = 5;

    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    void Aim(Ref<Monster> target);

private:
    void Explode();

    bool hunting = false, exploded = false;
};

/// Draws the monsters within `radius` toward its centre.
class TruckAbilityBlackHoleBullet : public Component {
public:
    float radius = 1;
    Ref<SpriteRenderer> circleSpriteRenderer;
    float timer = 0;
    float dragForce = 0.1f;

    void OnStart() override;
    void OnStep() override;

private:
    void Drag() const;
};

/// Strikes the monsters under its two bars once, a moment after it appears.
class DeathCross : public Component {
public:
    float damageValue = 20;
    Ref<TruckAbilityDeathCrossController> controller;

    void OnStart() override;
    void DealDamage();
};

/// Flies along `flyingDir` until it closes on a monster, then holds it and bites now and then.
class MonsterTrap : public Component {
public:
    Ref<Monster> catchedMonster;
    Vec3 flyingDir;
    float flyingSpeed = 4;
    Ref<Node> trapOpen, trapClosed;
    float timer = 0;
    bool used = false;

    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
};

/// A beam toward the pointer that stops at the first monster or ground and strikes a monster every 0.2 s.
class BreakDownLaser : public DamageBase {
public:
    Vec3 laserDir;
    Ref<LineRenderer> laserLine;
    LayerMask monsterAndGroundLayer;
    float timer = 0;
    Ref<Node> laserHitPoint;

    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider&) override {}
};
