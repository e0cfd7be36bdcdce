#pragma once

#include "engine/scene/component.h"

class PoolObject;
class SpriteRenderer;

/// A monster's life bar. Its colour and the life between its separators tell how tough the monster is, and a second
/// bar lags behind to show what the last hits took. The owner sets `lifeMax` before the bar starts.
class LifeSlider : public Component {
public:
    float lifeMax = 0;
    std::vector<Ref<PoolObject>> separatersList;
    Ref<SpriteRenderer> bgSpriteRenderer, lifeValueFastSpriteRenderer;
    Ref<Node> lifeValueFast, lifeValueSlow;
    int lifeSliderLevel = 0;
    float sliderWidth = 0.38f;
    float sliderHeight = 0;
    bool working = false;

    void OnStart() override;

    /// At 0 or less the bar stops working and removes itself.
    void UpdateLifeSlider(float percent);
    void RenderFullLife() { UpdateLifeSlider(1); }
    void SetLifeValueFastColor(Color color);

private:
    void GetLevel();
    void SetSeparaters();
    void ReleaseSeparaters();
};
