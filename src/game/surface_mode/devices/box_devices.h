#pragma once

// The devices that work around the miner box. Each works while its object is active; the level setters take the
// values of a binding or of the scene.

#include "engine/base/curve.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class BoxCollider;
class CircleCollider;
class LineRenderer;
class LiquidMineralContainer;
class Mineral;
class SpriteRenderer;
class Stone;

/// Shows where the hook would go if fired now.
class HookDirAssistLineDevice : public Component {
public:
    Ref<LineRenderer> assistLine;
    Vec3 hookDir;
    LayerMask mineralsAndStoneLayer;
    Vec3 hitPos;
    Ref<Node> dirHitPoint;
    float assistLineLength = 5;

    void OnFrame() override;
    void SetData(int assistLineLevel) { assistLineLength = assistLineLevel * 5.f; }
};

/// Drains the liquid pocket it touches.
class LiquidCollectorDevice : public Component {
public:
    Ref<LiquidMineralContainer> currentGasoline;
    std::vector<Ref<BoxCollider>> liquids;

    void OnStep() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A hand that reaches for one mineral in range at a time and brings it home.
class MineralAutoCatchDevice : public Component {
public:
    // Spelt as the game's design names it. NOLINTNEXTLINE(readability-identifier-naming)
    enum class autoCatchHookState { Idle, Forward, Back };

    Ref<Node> hook;
    Ref<LineRenderer> hookLine;
    std::vector<Ref<Mineral>> mineralsInRange;
    Ref<Node> hookPoint;
    autoCatchHookState thisAutoCatchHookState = autoCatchHookState::Idle;
    Ref<Mineral> targetMineral;
    bool catchedTargetMineral = false;
    float idleTimer = 0;

    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Pulls the minerals in its field toward the box and pays them on arrival.
class MineralMagneticDevice : public Component {
public:
    std::vector<Ref<Mineral>> targetMineralList;
    std::vector<Ref<Mineral>> removedList;
    Ref<SpriteRenderer> magneticEffectPrefab;
    float timer = 0;
    float magneticRadius = 1;

    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void SetRadiusLevel(int radiusLevel) { magneticRadius = radiusLevel * 0.5f; }
};

/// A field that lives three seconds and sucks in every mineral it holds.
class MineralsCollector : public Component {
public:
    std::vector<Ref<Mineral>> mineralsInRange;
    Ref<SpriteRenderer> collectorEffect;
    float collectorTimer = 0;
    float radius = 1;

    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void SetSize(float newRadius);
};

class MineralsCollectorDevice : public Component {
public:
    static inline Ref<MineralsCollectorDevice> instance;

    float collectorRadiusValue = 1;

    void OnCreate() override { instance = this; }
    void SetRadiusLevel(int level) { collectorRadiusValue = static_cast<float>(level); }
    void SpawnMineralsCollector();
};

/// Reaches out for the nearest stone within its radius and hammers it.
class StoneDestroyerDevice : public Component {
public:
    LayerMask stoneLayer;
    float checkCloestStoneTimer = 0;
    float attackTimer = 0;
    Ref<Stone> targetStone;
    Vec3 hitStonePos;
    Vec3 tipNormalDir;
    Curve destroyerBodyLocalYPosCurve;
    Ref<Node> tip;
    Ref<Node> destroyerBody;
    Ref<LineRenderer> supportHandLine;
    Ref<SpriteRenderer> stoneCheckRadiusSpriteRenderer;
    float checkRadius = 2;

    void OnStart() override { SetRadiusData(1); }
    void OnStep() override;
    void SetRadiusData(int level);

private:
    void LookForStone();
};
