/*
 * Drives the truck's visible motion from the speed that SetMoveSpeed stores in TruckAnimation. The
 * track and wheel roots find that component among their parents and register with it when created,
 * then read its moveSpeed on each step instead of being told to move. Each root adds up signed
 * travel in a timer and shifts its parts by one notch when the sum is large enough. The walking
 * model's animator reads the same speed, while the heading calls reach only flags.
 */
#include "game/truck/body/truck_animation.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "game/core/audio/audio_manager.h"

COMPONENT(TruckAnimation, Component,
          FIELDS(truckTop, truckTrackRoots, truckWheelsRoot, stopTruck, moveLeft, moveRight, moveSpeed, trackAudio,
                 lastFrameSpeed, truckTopTargetRotationZ),
          OPERATIONS(SetMoveSpeed, SetMoveSpeedToOne, SetMoveSpeedToZero, MoveLeft, MoveRight, StopTruck));
COMPONENT(TruckTrackSingle, Component, FIELDS(trackValue, trackValueMax, moveStep));
COMPONENT(TruckTrackRoot, Component,
          FIELDS(truckTrackSingles, moveRate, timer, moveForward, moving, currentTruckAnimation));
COMPONENT(TruckWheelsRoot, Component, FIELDS(wheels, moving, movingForward, timer, rotateRate, currentTruckAnimation));
COMPONENT(TruckAnimator, Component, FIELDS(moveSpeed, currentTruckAnimation, animator, mute),
          OPERATIONS(MachineLegUp, MachineLegDown));

/// Tracks and wheels move a notch each time this much speed times time has added up.
constexpr float notch = 0.1f;

void TruckAnimation::OnStep() {
    if (!truckTop) return;
    // Each step covers a twentieth of the remaining turn, so the body eases toward its target
    // instead of snapping to it.
    truckTop->SetLocalRotation(glm::slerp(truckTop->LocalRotation(), RotationZ(truckTopTargetRotationZ), 0.05f));
}

void TruckAnimation::OnLateFrame() {
    // With time stopped the tracks fall silent; SetMoveSpeed is what sets the volume again.
    if (trackAudio && Time::Scale() == 0) trackAudio->volume = 0;
}

void TruckAnimation::SetMoveSpeed(float speed) {
    // The target is levelled first and then overridden if the speed changed. Going from 0 to 1
    // sets it to 3, and a second call with 1 brings it back to 0, so the body levels out when a
    // speed is repeated.
    SpeedNormal();
    if (speed > lastFrameSpeed) SpeedUp();
    if (speed < lastFrameSpeed) SpeedDown();
    moveSpeed = lastFrameSpeed = speed;
    if (!trackAudio) return;
    trackAudio->volume = std::abs(speed) < 0.5f ? 0 : 0.4f;
    // Direction does not affect the sound: speeds 2 and -2 both give a pitch of 1.2.
    trackAudio->pitch = std::abs(speed) * 0.1f + 1;
}

void TruckAnimation::SetHeading(int heading) {
    stopTruck = heading == 0;
    moveLeft = heading < 0;
    moveRight = heading > 0;
    for (Ref<TruckTrackRoot> track : truckTrackRoots) {
        track->moving = !stopTruck;
        if (!stopTruck) track->moveForward = moveRight;
    }
    for (Ref<TruckWheelsRoot> wheels : truckWheelsRoot) {
        wheels->moving = !stopTruck;
        if (!stopTruck) wheels->movingForward = moveRight;
    }
}

void TruckTrackSingle::TruckMove() {
    trackValue += 0.1f;
    if (trackValue >= trackValueMax) trackValue = 0;
    GetPos();
}

void TruckTrackSingle::TruckMoveBack() {
    trackValue -= moveStep * 0.1f;
    // Stepping below 0 lands just short of the end, because trackValueMax itself would index past
    // the last pose. With 20 links, -0.05 becomes 19.99.
    if (trackValue < 0) trackValue = trackValueMax - 0.01f;
    GetPos();
}

void TruckTrackSingle::GetPos() {
    // The last pose blends into the first, which closes the loop: with 20 links, 19.5 lies halfway
    // between poses 19 and 0. The pose lists must be filled by SetTracks before this runs.
    const size_t from = FloorToInt(trackValue), to = (from + 1) % allPos.size();
    const float along = trackValue - from;
    node->SetLocalPosition(Lerp(allPos[from], allPos[to], along));
    node->SetLocalRotation(glm::slerp(allQuas[from], allQuas[to], along));
}

void TruckTrackRoot::OnCreate() {
    currentTruckAnimation = GetInParents<TruckAnimation>();
    currentTruckAnimation->truckTrackRoots.push_back(this);
    GetTracks();
}

void TruckTrackRoot::GetTracks() {
    truckTrackSingles = node->GetAllInChildren<TruckTrackSingle>();
    SetTracks();
}

void TruckTrackRoot::SetTracks() {
    // Two passes are needed, since every link gets the complete loop, including the poses of links
    // after it. Calling this again once the links have moved takes their current poses as the new
    // loop.
    std::vector<Vec3> positions;
    std::vector<Quat> rotations;
    for (Ref<TruckTrackSingle> link : truckTrackSingles) {
        link->trackValue = positions.size();
        positions.push_back(link->node->LocalPosition());
        rotations.push_back(link->node->LocalRotation());
    }
    for (Ref<TruckTrackSingle> link : truckTrackSingles) {
        link->trackValueMax = positions.size();
        link->allPos = positions;
        link->allQuas = rotations;
    }
}

void TruckTrackRoot::OnStep() {
    timer += Time::step * moveRate * currentTruckAnimation->moveSpeed;
    if (std::abs(timer) <= notch) return;
    // The sign is read while the timer is cleared, and travel beyond the notch is dropped. As the
    // links run counter-clockwise, a positive speed moves them back along their order.
    moveForward = std::exchange(timer, 0) < 0;
    for (Ref<TruckTrackSingle> link : truckTrackSingles) moveForward ? link->TruckMove() : link->TruckMoveBack();
}

void TruckWheelsRoot::OnCreate() {
    currentTruckAnimation = GetInParents<TruckAnimation>();
    currentTruckAnimation->truckWheelsRoot.push_back(this);
    wheels = node->ChildList();
}

void TruckWheelsRoot::OnStep() {
    // Speed counts twice, in how soon a notch is reached and in how far the wheels then turn. With
    // rotateRate 5 and speed 2, they turn by -10 once just over 0.01 seconds have added up.
    const float turn = rotateRate * currentTruckAnimation->moveSpeed;
    timer += Time::step * turn;
    if (std::abs(timer) <= notch) return;
    timer = 0;
    for (Ref<Node> wheel : wheels) wheel->Rotate(-turn);
}

void TruckAnimator::OnCreate() {
    truckSpiderAnimatorInstance = this;
    animator = Get<Animator>();
    currentTruckAnimation = GetInParents<TruckAnimation>();
}

void TruckAnimator::OnStep() {
    moveSpeed = currentTruckAnimation->moveSpeed;
    animator->Set("speed", moveSpeed);
    // This value stays at 1 or more, even at a standstill: 0.4 gives 1 and -3 gives 3.
    animator->Set("speedAbsValue", std::max(std::abs(moveSpeed), 1.f));
}

void TruckAnimator::Sound(std::string_view clip) const {
    if (!mute) AudioManager::instance->PlayClip(clip, 0.35f);
}
