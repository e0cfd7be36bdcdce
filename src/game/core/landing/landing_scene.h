#pragma once

// The landing cut-scene: a ship flies down to the chosen planet, and then the run begins. The game's own road to a
// run does not pass through it.

#include "engine/scene/component.h"

/// Shows the chosen planet and puts the ship's target on its landing point.
class PlanetsManager : public Component {
public:
    std::vector<Ref<Node>> planets;
    std::vector<Ref<Node>> planetLandingPos;
    Ref<Node> landingShipTargetPos;
    int levelIndex = 0;

    void OnCreate() override;
    void OnStart() override;
};

/// Flies to its target, braking on the final approach; on arrival, or at Space or a click, the run's scene loads.
class LandingShip : public Component {
public:
    static inline Ref<LandingShip> instance;

    Ref<Node> landingShipTargetPos;
    float landingSpeed = 0;
    bool landingCompleted = false;
    bool speedDown = false;  ///< Within 10 units of the target.

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;
    void OnStep() override;

    void GoToPlanet();
};

/// Follows the ship at the distance it had when the scene began.
class LandingSceneMainCam : public Component {
public:
    Vec3 offset;

    void OnStart() override;
    void OnStep() override;
};
