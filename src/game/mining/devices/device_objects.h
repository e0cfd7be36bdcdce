#pragma once

// What the active devices leave in the world. Each keeps the values it was given, so an upgrade changes only later
// ones.

#include "engine/base/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/routine.h"

class BoxCollider;
class Collider;
class LineRenderer;
class MineralSingle;
class SpriteRenderer;
class TileSingle;

/// Wanders downwards until it strikes rock, then blasts the tiles within 2 units.
class MiningRocket : public Component {
public:
    bool exploded = false;
    float damage = 0;
    Vec3 moveDir;
    float moveSpeed = 0;

    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void Explosion();
};

/// For 5 s it pulls in the nuggets that lay within its radius when it was placed.
class CircleAutoAbsorbBomb : public Component {
public:
    std::vector<Ref<MineralSingle>> mineralSingles;
    float absorbCircleRadius = 0;
    Ref<Node> absorbWavePrefab;
    float timer = 0;

    void OnStart() override;
    void OnStep() override;
};

/// Stands in its cell and reaches down to the rock, or its full length. The robot flies faster inside its box.
class EnergySteelPipe : public Component {
public:
    LayerMask tileLayer;
    Ref<SpriteRenderer> pipeSpriteRenderer;
    Ref<LineRenderer> rangeLine;
    float lengthMax = 0;
    float power = 0;
    Ref<BoxCollider> boxCollider2D;
    Ref<LineRenderer> pipeLineRanderer;

    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Reveals the tiles within its radius, again and again, for 3 s, so that the light spreads through the circle.
class ExplorationWave : public Component {
public:
    std::vector<Ref<Collider>> colliders;
    Ref<Node> waveSpriteRendererPrefab;
    float explorationRadius = 0;

    void OnStart() override;
    void Exploration();
};

/// A beam that digs the first tile along its row four times a second, for 10 s.
class HorizontalMiningLaser : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    float timer = 0;
    bool reachedMaxLength = false;
    LayerMask tileLayer;
    float laserLengthMax = 7;
    Vec3 laserDir;
    Ref<Node> flashEffect;
    Ref<Node> laserHitEffect;

    void OnStart() override;
    void OnStep() override;
};

/// Burns its fuse for 1 s, then blasts everything within its radius ten times.
class MiningBomb : public Component {
public:
    std::vector<Ref<Collider>> colliders;
    float explosionRadius = 0;
    std::vector<Ref<TileSingle>> tileSingles;
    Ref<Node> explosionCircle;
    Ref<Node> bombSelf;
    Ref<LineRenderer> leadLine;
    float timer = 0;

    void OnStart() override;
    void OnStep() override;
    virtual void LoadData();
    void Explosion();

private:
    Routine Detonate();
};

/// Mines its nearest tile, then the next, until its time is up. Stone and open air it leaves alone.
class MiningElectronicTower : public Component {
public:
    float miningDamage = 0;
    float miningRadius = 0;
    float towerLastTime = 0;
    float miningTimer = 0;
    Ref<TileSingle> targetTileSingle;
    Ref<LineRenderer> miningLine;
    Ref<LineRenderer> miningRangeLine;
    Ref<Node> towerLastTimeSlider;
    float lastTimer = 0;

    void OnStart() override;
    void OnStep() override;
    void LoadData();
    void GetTargetTileSingle();
    void SetMiningRange();
};
