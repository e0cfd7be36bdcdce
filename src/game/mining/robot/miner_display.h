#pragma once

#include "engine/scene/component.h"

class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;

/// Faces the robot toward the input, and runs its jet exhaust and the pickaxe's trail.
class MinerDisplay : public Component {
public:
    Ref<SpriteRenderer> minerSpriteRenderer;
    bool lookingRight = false;
    Ref<ParticleSystem> jetpackEffect;
    bool squirting = false;
    Ref<TrailRenderer> manscriptTrail;

    void OnStart() override;
    void OnFrame() override;

    void LookRight() { Look(true); }
    void LookLeft() { Look(false); }
    void SquirtingBegin();
    void SquirtingOver();
    void DiggingBegin();
    void DiggingOver();

private:
    void Look(bool right);
};
