#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

class LineRenderer;
class SpriteRenderer;

/// A pooled warning of a blast: an outline, and a disc that grows to fill it.
class MonsterAttackRangeIndicator : public Component {
public:
    Ref<LineRenderer> line;
    Ref<SpriteRenderer> circleSprite;  ///< One unit across.

    void OnEnable() override { UpdateCircleSprite(0); }

    void ShowCircleRange(float radius);
    /// These two scale the disc, so their `radius` is really its width.
    void UpdateCircleSprite(float radius);
    void FadeCircle(float time, float radius);
    void UpdateCircleColor(Color color);
    /// Goes back to its pool.
    void Explosion();
};
