/*
 * Carries the robot between a portal among the tiles and a hidden room below. A touched portal
 * asks the room to teleport; the room tells GameManager and the robot at once, and a second later
 * Arrive puts the robot on the opposite portal. That portal is marked as just landed on and works
 * only after the robot steps off it. Coming back also closes the crack, so the trip can be made
 * once.
 */
#include "game/world/rooms/special_room_time_crack.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/camera/main_cam.h"
#include "game/core/flow/game_manager.h"
#include "game/mining/robot/miner_robot.h"

COMPONENT(TimeCrackPortal, Component, FIELDS(directionIn, specialRoomTimeCrack, inPortal, working, animator));
COMPONENT(SpecialRoomTimeCrack, Component,
          FIELDS(destination, portalInTrack, portalInDestination, roomEnvironmentSound, thisRoomType, boyStudent,
                 velun),
          OPERATIONS(TeleportMinerToDestination, TeleportMinerBackToTrack));

namespace {

constexpr float passageSeconds = 1;
constexpr float closingSeconds = 3;

}  // namespace

// Ends the passage that EnterCave began on the robot. The room's sound plays only while the robot
// is inside.
void SpecialRoomTimeCrack::Arrive(TimeCrackPortal& portal, bool inside) {
    MinerRobot& robot = *MinerRobot::instance;
    robot.SetPosition(portal.Position());
    robot.node->Snap();
    MainCam::instance->FocusToMinerRobot();
    portal.inPortal = true;
    robot.EnterCaveOver();
    roomEnvironmentSound->SetActive(inside);
}

void TimeCrackPortal::OnStart() {
    // The way in works from the start; the way back waits until the robot has landed on it and
    // stepped off.
    working = directionIn;
    if (animator) animator->Play(directionIn ? "portal_idle" : "portal_back");
}

void TimeCrackPortal::OnTriggerEnter(Collider& other) {
    if (!working || !other.Get<MinerRobot>()) return;
    AudioManager::instance->PlayClip("Audio/Ambience/portal");
    directionIn ? specialRoomTimeCrack->TeleportMinerToDestination() : specialRoomTimeCrack->TeleportMinerBackToTrack();
    // Spent on use, so touching the portal again during the one-second passage starts no second
    // teleport.
    working = false;
}

void TimeCrackPortal::OnTriggerExit(Collider&) {
    // Leaving a portal counts only after a landing. Being carried away from one leaves inPortal
    // false and so does not arm it again.
    if (!std::exchange(inPortal, false)) return;
    working = true;
    if (animator) animator->Play("portal_idle");
}

void SpecialRoomTimeCrack::OnStart() {
    // Relative to its parent, so the hidden room follows wherever the crack was placed.
    destination->SetLocalPosition({0, -300, 0});
    const bool boy = thisRoomType == RoomType::BoyStudent;
    boyStudent->SetActive(boy);
    velun->SetActive(!boy);
}

void SpecialRoomTimeCrack::TeleportMinerToDestination() {
    // The robot stays at the crack for passageSeconds; TeleportInDelay then does the actual move.
    After(passageSeconds, &SpecialRoomTimeCrack::TeleportInDelay);
    GameManager::instance->EnterSpecialRoom();
    MinerRobot::instance->EnterCave(portalInTrack->Position());
}

void SpecialRoomTimeCrack::TeleportInDelay() {
    Arrive(*portalInDestination, true);
    GameManager::instance->EnterSpecialRoomOver();
}

void SpecialRoomTimeCrack::TeleportMinerBackToTrack() {
    After(passageSeconds, &SpecialRoomTimeCrack::TeleportBackDelay);
    GameManager::instance->ExitSpecialRoom();
    MinerRobot::instance->EnterCave(portalInDestination->Position());
}

void SpecialRoomTimeCrack::TeleportBackDelay() {
    Arrive(*portalInTrack, false);
    GameManager::instance->ExitSpecialRoomOver();
    // The crack closes behind the robot for good.
    TimeCrackPortal& crack = *portalInTrack;
    // The crack takes closingSeconds to shrink, and with its component and collider off it cannot
    // take the robot in meanwhile. The node is destroyed when the shrinking ends.
    crack.SetEnabled(false);
    if (const auto mouth = crack.Get<CircleCollider>()) mouth->SetEnabled(false);
    TweenScale(crack.node, 0, closingSeconds);
    crack.node->DestroyAfter(closingSeconds);
}
