/*
 * Drives the miner box from its button states and keeps the rack behind it in step. Each OnStep of
 * the box reads the rack's total length, moves the box, then has RackRoot measure again from the
 * new position, laying a segment on the way out or taking one up on the way back. The rack is a
 * list of laid segments plus an open stretch from startPos to the box, and the sum of both is what
 * the road length limits. The two components find each other through their static instances, so a
 * RackRoot must exist before the box steps.
 */
#include "game/surface_mode/box/miner_box.h"

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/render/line_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/surface_mode/box/hook.h"
#include "game/surface_mode/devices/device_manager.h"
#include "game/surface_mode/objects/surface_objects.h"

COMPONENT(MinerBox, Component,
          FIELDS(thisMinerBoxMovingState, thisMinerBoxStayState, mineralAndStoneLayer, hook, downDirCollider,
                 mineRoadLengthLabel, moveSpeed, mineRoadLength, distanceToTank, resistanceSpeedMultiplier),
          OPERATIONS(DownButtonDown, UpButtonDown, LeftButtonDown, RightButtonDown, DownButtonUp, UpButtonUp,
                     LeftButtonUp, RightButtonUp, MinerBoxShowUp, MinerBoxTakeBack));
COMPONENT(RackRoot, Component,
          FIELDS(rackPrefab, startPos, rackList, additionalDistance, rackCount, rackLengthTotal, newRackDir,
                 newRackLine, singleRackLength),
          OPERATIONS(AddLength, BackLength, LoadData));
COMPONENT(RackSingle, Component, FIELDS(beginJoint, endJoint, midSupport, rackLength), OPERATIONS(SetJoints));

namespace {

using MovingState = MinerBox::MinerBoxMovingState;

// Speed falls at depths 16 and 32, and earth halves it. At y = -20 in earth the factor is 0.7 *
// 0.5 = 0.35, so a moveSpeed of 2 becomes 0.7 units per second.
float Resistance(float y, bool inEarth) {
    const float depth = y > -16 ? 1.f : y > -32 ? 0.7f : 0.4f;
    return inEarth ? depth * 0.5f : depth;
}

}  // namespace

std::string RackLengthText(float length, float road) {
    // Halves go away from zero: 0.25 reads .3.
    std::string shown = fmt::format("{:.1f}", std::round(length * 10) / 10);
    if (shown.ends_with(".0")) shown.resize(shown.size() - 2);
    // 0.04 rounds to "0.0", is cut to "0" and then to nothing, so with a road of 30 the label
    // reads /30m.
    if (shown == "0" || shown == "-0") shown.clear();
    if (shown.starts_with("0.")) shown.erase(0, 1);
    return fmt::format("{}/{}m", shown, road);
}

void MinerBox::OnStep() {
    resistanceSpeedMultiplier = Resistance(Position().y, thisMinerBoxStayState == MinerBoxStayState::inEarth);
    // This is the total the rack worked out last; the road limit, the arrival test and the label
    // all use it for the rest of the step.
    distanceToTank = RackRoot::instance->rackLengthTotal;
    switch (thisMinerBoxMovingState) {
        case MovingState::idle: downDirCollider = false; break;
        case MovingState::movingDown:
        case MovingState::movingLeft:
        case MovingState::movingRight: {
            const Vec3 dir = thisMinerBoxMovingState == MovingState::movingDown   ? Axis::down
                             : thisMinerBoxMovingState == MovingState::movingLeft ? Axis::left
                                                                                  : Axis::right;
            MoveTo(dir);
            UpdateLabel();
            // Comes after the move, so that the rack is measured to where the box now stands.
            RackRoot::instance->AddLength();
            break;
        }
        case MovingState::movingUp:
            if (distanceToTank < 0.25f) {
                // Stopping first means that a state set during the GameManager call is not
                // overwritten with idle.
                Stop();
                GameManager::instance->MinerBoxTakeBack();
            }
            UpdateLabel();
            // newRackDir points from startPos to the box, so its negative leads back along the
            // open stretch. Resistance does not apply on the way up.
            node->Move(-RackRoot::instance->newRackDir * Time::step * moveSpeed);
            RackRoot::instance->BackLength();
            break;
        case MovingState::takeBack: break;
    }
}

void MinerBox::MoveTo(Vec3 dir) {
    const RayHit ahead = Raycast(Position(), dir, 0.5f, mineralAndStoneLayer);
    const auto blocks = [](const Node& hit) { return hit.Get<Stone>() || hit.Get<Mineral>(); };
    const Ref<Node> parent = ahead ? ahead.collider->node->Parent() : nullptr;
    if (ahead && (blocks(*ahead.collider->node) || (parent && parent->Get<Stone>()))) {
        downDirCollider = true;
        return;
    }
    downDirCollider = false;
    // With the road used up, down, left and right no longer move the box; up has no such limit.
    if (mineRoadLength > distanceToTank) node->Move(dir * Time::step * moveSpeed * resistanceSpeedMultiplier);
}

void MinerBox::FollowStay(Collider& other) {
    thisMinerBoxStayState = other.Get<Earth>() ? MinerBoxStayState::inEarth : MinerBoxStayState::idle;
}

void MinerBox::OnTriggerExit(Collider& other) {
    if (other.Get<Earth>()) thisMinerBoxStayState = MinerBoxStayState::idle;
}

void MinerBox::MinerBoxShowUp() {
    // Clears takeBack, or any movement left over, so the box appears at rest.
    Stop();
    ShowParts(true);
}

void MinerBox::MinerBoxTakeBack() {
    thisMinerBoxMovingState = MovingState::takeBack;
    ShowParts(false);
}

void MinerBox::ShowParts(bool on) {
    if (hook) hook->SetActive(on);
    SetActive(on);
    if (mineRoadLengthLabel) mineRoadLengthLabel->SetActive(on);
}

void MinerBox::UpdateLabel() {
    if (mineRoadLengthLabel) mineRoadLengthLabel->text = RackLengthText(distanceToTank, mineRoadLength);
}

Vec3 RackRoot::BoxPosition() const { return MinerBox::instance->Position(); }

void RackRoot::AimAtBox() {
    newRackDir = Normalized(BoxPosition() - startPos->Position());
    // Three segments of length 1 and an open stretch of 0.4 make 3.4.
    rackLengthTotal = singleRackLength * rackCount + additionalDistance;
}

void RackRoot::AddLength() {
    additionalDistance = Distance(startPos->Position(), BoxPosition());
    // Once the open stretch outgrows a segment, a segment is laid over it and startPos jumps to
    // the box. The stretch restarts at 0, so one that had reached 1.03 counts as 1 from then on.
    if (singleRackLength < additionalDistance) {
        const Ref<RackSingle> segment = Clone(rackPrefab, node)->Get<RackSingle>();
        // RackSingle lays out its joints from this length in OnStart, so it is set before the
        // segment is activated.
        segment->rackLength = singleRackLength;
        rackList.push_back(segment->node);
        segment->SetActive(true);
        segment->SetPosition(startPos->Position());
        segment->node->SetRight(Vec2(BoxPosition() - startPos->Position()));
        startPos->SetPosition(BoxPosition());
        ++rackCount;
        AudioManager::instance->PlayClip("Audio/Surface/rack");
        additionalDistance = Distance(startPos->Position(), BoxPosition());
    }
    AimAtBox();
}

void RackRoot::BackLength() {
    additionalDistance = Distance(startPos->Position(), BoxPosition());
    // The box has come back to the start of the open stretch. One step of travel must stay shorter
    // than this window, 0.2 across, or the box could jump over it.
    if (additionalDistance < 0.1f) {
        if (rackList.empty()) return;
        const Ref<Node> last = rackList.back();
        // A segment sits where its stretch began, so startPos returns there, and newRackDir is
        // aimed anew so that the box follows the older segment.
        startPos->SetPosition(last->Position());
        rackList.pop_back();
        --rackCount;
        newRackDir = Normalized(BoxPosition() - startPos->Position());
        last->Destroy();
        AudioManager::instance->PlayClip("Audio/Surface/rack");
        additionalDistance = Distance(startPos->Position(), BoxPosition());
    }
    rackLengthTotal = singleRackLength * rackCount + additionalDistance;
}

void RackRoot::LoadData() {
    const auto devices = DeviceManager::instance;
    // The total multiplies all laid segments by this one value, so changing it while segments are
    // out changes their counted length too.
    singleRackLength = devices && devices->extendedRackCount > 0 ? devices->extendedRackLengthValue + 1 : 1;
}

void RackRoot::OnStep() {
    if (!newRackLine || !MinerBox::instance) return;
    newRackLine->SetPoint(0, startPos->LocalPosition());
    newRackLine->SetPoint(1, BoxPosition() - Position());
}

// The segment runs along local +x from 0 to rackLength. With length 2 the end joint is at 2 and
// the support, stretched to 2, is centred at 1.
void RackSingle::SetJoints() {
    beginJoint->SetLocalPosition({});
    endJoint->SetLocalPosition({rackLength, 0, 0});
    midSupport->SetLocalScale({rackLength, 0.3f, 1});
    midSupport->SetLocalPosition({rackLength * 0.5f, 0, 0});
}
