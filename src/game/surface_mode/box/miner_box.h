#pragma once

// The box that the truck pushes into the ground, and the rack that grows behind it one straight segment at a time.

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

class Hook;
class LineRenderer;
class WorldText;

class MinerBox : public Component {
public:
    enum class MinerBoxMovingState { idle, movingDown, movingUp, movingLeft, movingRight, takeBack };
    enum class MinerBoxStayState { idle, inEarth };

    static inline Ref<MinerBox> instance;

    MinerBoxMovingState thisMinerBoxMovingState = MinerBoxMovingState::idle;
    MinerBoxStayState thisMinerBoxStayState = MinerBoxStayState::idle;
    LayerMask mineralAndStoneLayer;
    Ref<Hook> hook;
    bool downDirCollider = false;
    Ref<WorldText> mineRoadLengthLabel;
    float moveSpeed = 2;
    float mineRoadLength = 30;
    float distanceToTank = 0;
    float resistanceSpeedMultiplier = 1;

    void OnCreate() override { instance = this; }
    /// Hidden until it is brought out.
    void OnStart() override { SetActive(false); }
    void OnStep() override;
    void OnTriggerEnter(Collider& other) override { FollowStay(other); }
    void OnTriggerStay(Collider& other) override { FollowStay(other); }
    void OnTriggerExit(Collider& other) override;

    void DownButtonDown() { thisMinerBoxMovingState = MinerBoxMovingState::movingDown; }
    void UpButtonDown() { thisMinerBoxMovingState = MinerBoxMovingState::movingUp; }
    void LeftButtonDown() { thisMinerBoxMovingState = MinerBoxMovingState::movingLeft; }
    void RightButtonDown() { thisMinerBoxMovingState = MinerBoxMovingState::movingRight; }
    // Releasing any one button stops the box.
    void DownButtonUp() { Stop(); }
    void UpButtonUp() { Stop(); }
    void LeftButtonUp() { Stop(); }
    void RightButtonUp() { Stop(); }
    void MinerBoxShowUp();
    void MinerBoxTakeBack();
    /// One forward move, unless a stone or mineral lies just ahead or the road is at its end.
    void MoveTo(Vec3 dir);

private:
    void Stop() { thisMinerBoxMovingState = MinerBoxMovingState::idle; }
    void FollowStay(Collider& other);
    void ShowParts(bool on);
    void UpdateLabel();
};

/// "#.#" of the rack's length, "/", the road's length and "m": 12.43 of 30 reads 12.4/30m.
std::string RackLengthText(float length, float road);

class RackRoot : public Component {
public:
    static inline Ref<RackRoot> instance;

    Ref<Node> rackPrefab;
    Ref<Node> startPos;
    std::vector<Ref<Node>> rackList;
    float additionalDistance = 0;
    int rackCount = 0;
    float rackLengthTotal = 0;
    Vec3 newRackDir;
    Ref<LineRenderer> newRackLine;
    float singleRackLength = 1;

    void OnCreate() override { instance = this; }
    void OnStart() override { LoadData(); }
    void OnStep() override;

    void AddLength();
    void BackLength();
    void LoadData();

private:
    Vec3 BoxPosition() const;
    void AimAtBox();
};

class RackSingle : public Component {
public:
    Ref<Node> beginJoint;
    Ref<Node> endJoint;
    Ref<Node> midSupport;
    float rackLength = 1;

    void OnStart() override { SetJoints(); }
    void SetJoints();
};
