#pragma once

#include "engine/scene/component.h"

class SpriteRenderer;

/// One oil well: pumps gold on its own timer, in game time.
class OilWellController : public Component {
public:
    float digTimer = 0;  ///< 0 to 1.
    float digSpeed = 0;  ///< Pumps a second.
    float digValue = 0;  ///< Gold a pump, rounded half to even when paid.
    Ref<Node> sliderRoot;
    Ref<SpriteRenderer> sliderValue;

    void OnStep() override;
    void DigOut();
    void RenderSlider();
};

/// The row of oil wells beside the truck on a level without mining, as many as the run's upgrades say.
class OilWellManager : public Component {
public:
    static inline Ref<OilWellManager> instance;

    float speed = 0;
    float value = 0;
    int count = 0;
    Ref<OilWellController> controllerPrefab;  ///< The template, kept inactive.
    std::vector<Ref<OilWellController>> containerList;
    float controllerDistance = 3;

    void OnCreate() override;
    void OnStart() override;
    /// Only on a level without mining. Wells are added, never removed.
    void UpdateOilWells();
    /// Well k stands `controllerDistance` × k left of the template.
    void SortControllers();
};
