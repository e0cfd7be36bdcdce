#pragma once

#include "engine/scene/component.h"

class TrailRenderer;

/// A glowing point that drifts off, homes in on the robot and raises one of its character values.
class FlowerPoint : public Component {
public:
    enum class PointEnum { Strength, Speed, Lucky };

    PointEnum thisPointEnum = PointEnum::Strength;
    Vec3 dir;
    float speed = 0;
    float timer = 0;  ///< Seconds in flight.
    Ref<TrailRenderer> trail;
    bool got = false;

    void OnStart() override;
    void OnStep() override;

private:
    void Catch();
};

/// What a flower tile leaves: it lets its points go one after another.
class FlowerTile : public Component {
public:
    Ref<FlowerPoint> flowerPointPrefab;
    int pointsCount = 5;

    void OnStart() override { Run(Bloom()); }

private:
    Routine Bloom();
};
