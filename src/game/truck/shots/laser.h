#pragma once

#include "game/truck/shots/damage_base.h"

class LineRenderer;

/// A beam along `dir`, `bulletSize` wide. It is drawn only as far as the ground, but hits beyond it too.
class Laser : public DamageBase {
public:
    Vec3 dir, rayHitPos;
    LayerMask groundLayer;
    float laserLength = 10;
    float timer = 0;
    bool hitGround = false;
    Ref<Node> laserHitGroundEffect, laserFlashEffect;
    Ref<LineRenderer> laserLineRender;
    bool dealDamage = false;

    void OnStart() override;
    void OnStep() override;
    void HitMonster(Monster& monster) override;
};
