#pragma once

#include "engine/scene/component.h"

class Animator;
class SpecialRoomTimeCrack;

/// One mouth of a time crack. It carries the robot through once it is touched, and again only after the robot has
/// stepped off it.
class TimeCrackPortal : public Component {
public:
    bool directionIn = true;  ///< It leads into the hidden room.
    Ref<SpecialRoomTimeCrack> specialRoomTimeCrack;
    bool inPortal = false;  ///< The robot was just put down on it.
    bool working = false;
    Ref<Animator> animator;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// A crack in time: a portal among the tiles, and 300 units below it a hidden room with a way back and someone to
/// meet. It can be visited once.
class SpecialRoomTimeCrack : public Component {
public:
    enum class RoomType { BoyStudent, Velun };

    Ref<Node> destination;
    Ref<TimeCrackPortal> portalInTrack, portalInDestination;
    Ref<Node> roomEnvironmentSound;
    RoomType thisRoomType = RoomType::BoyStudent;
    Ref<Node> boyStudent, velun;

    void OnStart() override;

    void TeleportMinerToDestination();
    void TeleportInDelay();
    void TeleportMinerBackToTrack();
    void TeleportBackDelay();

private:
    /// The robot lands on that portal, and the camera with it.
    void Arrive(TimeCrackPortal& portal, bool inside);
};
