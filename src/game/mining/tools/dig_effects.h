#pragma once

// The short-lived things that blows leave behind. Each destroys its own node.

#include "engine/base/curve.h"
#include "engine/scene/component.h"

class LineRenderer;
class SpriteRenderer;
class TileSingle;

/// Slides through the rock along one axis, grazing and revealing the tiles that it touches.
class BoxShakeWave : public Component {
public:
    Vec3 shakeDir;
    int shakeTime = 6;
    float shakeInterval = 0.2f;
    Ref<Node> shakeWaveRoot;

    void OnStart() override { node->DestroyAfter(shakeTime * shakeInterval); }
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

    /// Takes the stronger axis of the direction; y on a tie.
    void SetDir(Vec3 dir);
    /// Grazes the tiles under the wave again; for clip events.
    void Shake();
};

/// The flash on a struck tile.
class DigHeightLightEffect : public Component {
public:
    Curve lightValueCurve;
    float timer = 0;
    float value = 0;
    Ref<SpriteRenderer> spriteRenderer;

    void OnCreate() override;
    void OnStep() override;
};

/// Marks the tiles of a shake and links them with a line.
class MiningShakeEffect : public Component {
public:
    Ref<LineRenderer> lineRenderer;
    Ref<Node> shakeEffectPrefab;

    void OnStart() override;
    void SetTargetTileList(const std::vector<Ref<TileSingle>>& tileSingleList);
};

/// The outline of an impact blow.
class MiningToolImpactAreaDisplay : public Component {
public:
    Ref<LineRenderer> areaLineRenderer;
    Ref<SpriteRenderer> fill;

    void OnStart() override { node->DestroyAfter(0.5f); }
    void ShowArea(float width, float height);
    void SetArea() { ShowArea(6, 4); }
};

/// Strikes the tiles in a small square around itself, once.
class ImpactTypeCBoxAreaShakeEffect : public Component {
public:
    static constexpr float width = 2;

    float damageValue = 0;

    void OnStart() override;
};
