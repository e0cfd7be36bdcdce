#pragma once

// A truck model moves all its parts from one number, its speed.

#include "engine/scene/component.h"

class Animator;
class AudioSource;
class TruckTrackRoot;
class TruckWheelsRoot;

/// Tilts the body as the speed changes, and lets the tracks' sound follow it.
class TruckAnimation : public Component {
public:
    Ref<Node> truckTop;
    std::vector<Ref<TruckTrackRoot>> truckTrackRoots;
    std::vector<Ref<TruckWheelsRoot>> truckWheelsRoot;
    bool stopTruck = false, moveLeft = false, moveRight = false;
    float moveSpeed = 0;
    Ref<AudioSource> trackAudio;
    float lastFrameSpeed = 0;
    float truckTopTargetRotationZ = 0;

    void OnStep() override;
    void OnLateFrame() override;

    void SetMoveSpeed(float speed);
    void SetMoveSpeedToOne() { SetMoveSpeed(1); }
    void SetMoveSpeedToZero() { SetMoveSpeed(0); }
    void SpeedUp() { truckTopTargetRotationZ = 3; }
    void SpeedDown() { truckTopTargetRotationZ = -3; }
    void SpeedNormal() { truckTopTargetRotationZ = 0; }

    /// These only set the direction flags, here and on the roots; the motion follows `moveSpeed` alone.
    void MoveLeft() { SetHeading(-1); }
    void MoveRight() { SetHeading(1); }
    void StopTruck() { SetHeading(0); }

private:
    void SetHeading(int heading);
};

/// One link of a track, somewhere on the loop through the rest poses of all the links.
class TruckTrackSingle : public Component {
public:
    float trackValue = 0;  ///< In links along the loop.
    float trackValueMax = 0;
    std::vector<Vec3> allPos;
    std::vector<Quat> allQuas;
    float moveStep = 1;

    void TruckMove();
    void TruckMoveBack();

private:
    void GetPos();
};

/// Runs the links below it round their loop. They are authored counter-clockwise.
class TruckTrackRoot : public Component {
public:
    std::vector<Ref<TruckTrackSingle>> truckTrackSingles;
    float moveRate = 1;
    float timer = 0;
    bool moveForward = false, moving = false;
    Ref<TruckAnimation> currentTruckAnimation;

    void OnCreate() override;
    void OnStep() override;
    void GetTracks();

private:
    void SetTracks();
};

/// Turns its children.
class TruckWheelsRoot : public Component {
public:
    std::vector<Ref<Node>> wheels;
    bool moving = false, movingForward = false;
    float timer = 0;
    float rotateRate = 5;
    Ref<TruckAnimation> currentTruckAnimation;

    void OnCreate() override;
    void OnStep() override;
};

/// Paces the legs of the walking model, and sounds their steps.
class TruckAnimator : public Component {
public:
    static inline Ref<TruckAnimator> truckSpiderAnimatorInstance;

    float moveSpeed = 0;
    Ref<TruckAnimation> currentTruckAnimation;
    Ref<Animator> animator;
    bool mute = false;

    void OnCreate() override;
    void OnStep() override;

    void MachineLegUp() const { Sound("Audio/TrackAudio/robotLeg_a"); }
    void MachineLegDown() const { Sound("Audio/TrackAudio/robotLeg_b"); }

private:
    void Sound(std::string_view clip) const;
};
