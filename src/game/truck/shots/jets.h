#pragma once

#include "game/truck/shots/damage_base.h"

/// A stream that is part of its weapon. Besides what enters it, it hits one of those inside whenever its timer passes
/// a second. All of them wind that timer, so each is hit about once a second.
class JetBullet : public DamageBase {
public:
    float timer = 0;

    void OnCreate() override {}
    void OnTriggerStay(Collider& other) override;
};

class FlameBullet : public JetBullet {};

class IceBullet : public JetBullet {};
