#pragma once

// The shots that hurt an area.

#include "game/truck/shots/damage_base.h"

class SpriteRenderer;

/// Homes in on its target, or on the nearest monster once that is gone, and blasts `damageRadius` at its first contact.
class Missile : public DamageBase {
public:
    Ref<Monster> targetMonster;

    void OnCreate() override;
    void OnStep() override;
    void HitMonster(Monster&) override;
};

/// Flies in an arc, then burns `bulletWidth` of the ground until `lastTime` after the throw.
class GasolineBarrel : public DamageBase {
public:
    bool hitGround = false;
    Ref<SpriteRenderer> barrelSpriteRenderer;
    float fireTimer = 0;
    Ref<Node> fireBody;

    void OnStart() override;
    void OnStep() override;

    void SetFireWidth(float width) { bulletWidth = width; }

private:
    void Fly();
    void BulletWork();
    void DealDamage();
};

/// What a monster may burst into when the run holds the body-bomb relic.
class BodyBomb : public DamageBase {};
