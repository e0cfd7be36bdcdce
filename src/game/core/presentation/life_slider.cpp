/*
 * Builds and drives a bar made of a background, two fills and pooled separators. OnStart picks a
 * level from lifeMax, places separators by that level's step and draws the bar full. From then on,
 * UpdateLifeSlider sets the fast fill at once and lets the slow one follow. A value of 0 or less
 * ends the bar and gives its separators back.
 */
#include "game/core/presentation/life_slider.h"

#include "engine/anim/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/pools/pool_managers.h"

COMPONENT(LifeSlider, Component,
          FIELDS(lifeMax, separatersList, bgSpriteRenderer, lifeValueFastSpriteRenderer, lifeValueFast, lifeValueSlow,
                 lifeSliderLevel, sliderWidth, sliderHeight, working));

namespace {

/// A level reaches up to the next one's step.
struct Level {
    float separatorStep;
    Color color;
};
constexpr std::array<Level, 8> levels{{
    {10, Color::green},
    {50, Color::yellow},
    {250, {0.7f, 0.7f, 1}},
    {1250, Color::red},
    {6250, Color::grey},
    {31250, {0, 1, 1}},
    {156250, {0, 0.5f, 0}},
    {781250, {0.5f, 0.46078432f, 0.007843138f}},
}};

/// The bars' sprite is as wide as the background's when scaled by this.
constexpr float barScale = 0.115f;
/// The last level has no end, and more separators than this would only blacken the bar.
constexpr int mostSeparators = 24;

}  // namespace

void LifeSlider::OnStart() {
    // Must come before RenderFullLife, since UpdateLifeSlider does nothing while this is false.
    working = true;
    bgSpriteRenderer->node->SetLocalScale({sliderWidth, sliderHeight, 0});
    GetLevel();
    SetSeparaters();
    RenderFullLife();
}

void LifeSlider::SetLifeValueFastColor(Color color) { lifeValueFastSpriteRenderer->color = color; }

void LifeSlider::GetLevel() {
    const auto reached = [this](const Level& level) { return lifeMax >= level.separatorStep; };
    // The level is the last step reached: a lifeMax of 300 reaches 10, 50 and 250, so 3 - 1 = 2.
    // The first case keeps a lifeMax below 10 from giving -1, and puts exactly 50 in level 0.
    lifeSliderLevel = lifeMax <= 50 ? 0 : std::ranges::count_if(levels, reached) - 1;
    SetLifeValueFastColor(levels[lifeSliderLevel].color);
}

void LifeSlider::SetSeparaters() {
    ReleaseSeparaters();
    // The second value wins only far into the last level: a lifeMax of 37,500,000 would take 48
    // steps of 781,250, so the step becomes 1,562,500.
    const float step = std::max(levels[lifeSliderLevel].separatorStep, lifeMax / mostSeparators);
    // Begins with a mark at the left edge: a lifeMax of 300 with step 250 gets marks at 0 and 250,
    // the latter at 0.38 * (0.833 - 0.5) = 0.127.
    for (int i = 0; i <= FloorToInt(lifeMax / step); ++i) {
        const Ref<PoolObject> separator = ObjectPoolManager::lifeSliderSeparaterPool->Take();
        Node& mark = *separator->node;
        mark.SetParentKeepingLocal(node);
        mark.name = fmt::format("separater _ {}", i);
        mark.SetLocalScale({sliderWidth * 0.035f, sliderHeight * node->LocalScale().y, 1});
        mark.SetLocalPosition({sliderWidth * (InverseLerp(0, lifeMax, step * i) - 0.5f), 0, 0});
        separatersList.push_back(separator);
    }
}

void LifeSlider::ReleaseSeparaters() {
    // Empties the list before the loop, so a repeated call returns no separator twice.
    for (Ref<PoolObject> separator : std::exchange(separatersList, {})) {
        separator->ReleaseFast();
        // Off the bar's node, so that a reusable separator is not destroyed together with the bar.
        separator->node->SetParentKeepingLocal(ObjectPoolManager::instance->lifeSliderSeparaterRoot);
    }
}

void LifeSlider::UpdateLifeSlider(float percent) {
    if (!working) return;
    for (Ref<Node> bar : {lifeValueFast, lifeValueSlow}) bar->SetLocalPosition({-sliderWidth / 2, 0, 0});
    // `percent` is a share from 0 to 1; anything above 1 still draws a full bar.
    const Vec3 scale(Clamp01(percent) * sliderWidth * barScale, sliderHeight * barScale, 0);
    lifeValueFast->SetLocalScale(scale);

    if (percent <= 0) {
        working = false;
        // Drops a slow-fill call that is still waiting from an earlier hit.
        CancelCalls();
        ReleaseSeparaters();
        node->DestroyAfter(0.5f);
    } else if (node->Active()) {
        After(0.2f, [this, scale] { TweenScale(lifeValueSlow, scale, 0.25f); });
    }
}
