#pragma once

#include "engine/scene/component.h"

class PlayerExperiencePanel;

/// The run's own experience on a level without mining: points dropped by monsters fill it, and every level reached
/// opens a relic choice. Unrelated to the profile's experience.
class PlayerExperienceManager : public Component {
public:
    static inline Ref<PlayerExperienceManager> instance;

    int level = 1;
    int targetLevelUpExperience = 16;  ///< Points needed for the next level.
    float currentExperience = 0;       ///< Points toward the next level.
    Ref<PlayerExperiencePanel> playerExperiencePanel;

    void OnCreate() override { instance = this; }
    void OnStart() override;

    /// At most one level per call.
    void AddExperience(float value);
    void LevelUp();
    void GetLevelUpReward();
    /// Hidden on a level with mining.
    void UpdateSliderPanel();
    void AddLevelUpNeedExperience() { AddExperience(float(targetLevelUpExperience)); }
};

class Body;

/// A point of experience: falls to the surface line, waits there, and pays one point to the truck that touches it.
class PlayerExperiencePoint : public Component {
public:
    Ref<Body> thisRigibody;
    bool hittedGround = false;

    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool collected = false;
};
