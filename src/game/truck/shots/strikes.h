#pragma once

// The shots that do not travel: each hits its chosen monsters once, and skips any that is gone by then.

#include "game/truck/shots/damage_base.h"

class LineRenderer;
class Material;

class SnapBullet : public DamageBase {
public:
    std::vector<Ref<Monster>> targetMonsters;

    void OnStart() override;

    void SetTargetMonsters(std::vector<Ref<Monster>> monsters) { targetMonsters = std::move(monsters); }
};

/// Arcs through the `targetCount` nearest monsters.
class TeslaTowerLightning : public DamageBase {
public:
    Ref<LineRenderer> lightningLine;
    std::vector<Ref<Monster>> targetMonsters;
    float timer = 0;
    std::vector<Ref<Material>> mats;  ///< The arc flickers through them.
    int matIndex = 0;

    void OnStart() override;
    void OnFrame() override;
};

/// Hangs over its target for a second, then strikes.
class TopLightningBullet : public DamageBase {
public:
    Ref<Monster> targetMonster;

    void OnStart() override { After(1, &TopLightningBullet::DealDamage); }
    void OnStep() override;

    void SetTargetMonster(Ref<Monster> monster) { targetMonster = monster; }

private:
    void DealDamage();
};

class WeldingPoint : public DamageBase {
public:
    Ref<Monster> targetMonster;

    void OnStart() override;
    void OnTriggerEnter(Collider&) override {}
};
