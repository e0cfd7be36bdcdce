#pragma once

#include "engine/scene/component.h"

/// What lies in a room of the earlier underground: a hoard of nuggets, which spills out when the robot comes in.
class RoomStuff : public Component {
public:
    enum class RoomType { BigRoom, SmallRoom };

    RoomType thisRoomType = RoomType::SmallRoom;
    float findRadius = 3;  ///< How near the robot must come.
    int bigRoomGold = 8, bigRoomDiamonds = 4, smallRoomGold = 3, smallRoomDiamonds = 1;

    void OnStep() override;
    void SpillMinerals();
};
