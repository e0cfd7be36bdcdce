/*
 * Watches for the robot each step and, once it is near enough, scatters the room's gold and
 * diamonds as pooled nuggets and removes itself.
 */
#include "game/world/rooms/room_stuff.h"

#include "engine/scene/scene.h"
#include "game/core/pools/pool_managers.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/mining/robot/miner_robot.h"

COMPONENT(RoomStuff, Component,
          FIELDS(thisRoomType, findRadius, bigRoomGold, bigRoomDiamonds, smallRoomGold, smallRoomDiamonds),
          OPERATIONS(SpillMinerals));

void RoomStuff::OnStep() {
    const auto robot = MinerRobot::instance;
    // Compared in the plane, so a difference in z does not count.
    if (robot && Distance(Vec2(robot->Position()), Vec2(Position())) < findRadius) SpillMinerals();
}

void RoomStuff::SpillMinerals() {
    const bool big = thisRoomType == RoomType::BigRoom;
    const auto spill = [this](MineralSingle::MineralType type, int count) {
        for (int i = 0; i < count; ++i) {
            const auto nugget =
                ObjectPoolManager::mineralSinglePool->TakeAt<MineralSingle>(Position() + Random::InSquare(0.8f));
            // The type is set before RenderMineral so that the nugget is drawn as its own kind and
            // not as whatever the pool last used it for.
            nugget->thisMineralType = type;
            nugget->RenderMineral();
        }
    };
    spill(MineralSingle::MineralType::Gold, big ? bigRoomGold : smallRoomGold);
    spill(MineralSingle::MineralType::Diamond, big ? bigRoomDiamonds : smallRoomDiamonds);
    // Ends the watching too, so the hoard is not spilled again.
    node->Destroy();
}
