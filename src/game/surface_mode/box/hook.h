#pragma once

#include "engine/scene/component.h"

class LineRenderer;

/// Swings below the miner box; fired, it shoots out along its swing, grabs the first mineral or treasure box it
/// meets and reels it home, or knocks a stone and comes back empty.
class Hook : public Component {
public:
    enum class HookState { Swing, Forward, Back, TakeBack };

    static inline Ref<Hook> instance;

    HookState thisHookState = HookState::Swing;
    float anger = 270;  ///< Degrees counter-clockwise from +x.
    float deg = 0;
    bool clockWise = false;
    float swingSpeed = 45;
    Vec3 dir{0, -1, 0};
    Ref<LineRenderer> hookLine;
    Ref<Node> catchedObject;
    Ref<Node> hookPos;
    float forwardSpeed = 6;
    float ropeLength = 8;
    float hookSize = 1;

    void OnCreate() override { instance = this; }
    void OnStart() override { LoadData(); }
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    void HookFire();
    void LoadData();
    void GetMineral();

private:
    void Swing();
    void Reel();
    /// Turns home with what it holds.
    void Catch(Ref<Node> object);
};
