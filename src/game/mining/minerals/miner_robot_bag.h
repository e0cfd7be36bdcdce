#pragma once

#include "engine/scene/component.h"

class MineralSingle;

/// The bag on the robot's back, in which nuggets tumble until they are delivered. What does not fit spills out.
class MinerRobotBag : public Component {
public:
    static inline Ref<MinerRobotBag> instance;

    float bagSize = 1;
    std::vector<Ref<MineralSingle>> mineralSingleInBagList;

    void OnCreate() override { instance = this; }
    void OnStart() override { LoadData(); }

    void LoadData();
    void MineralEnterBag(Ref<MineralSingle> mineralSingle);
    /// Puts a listed nugget back in the world.
    void MineralExitBag(Ref<MineralSingle> mineralSingle);

    /// Pays at once for every nugget in or touching the bag, fans them out above the truck and sends them in one by
    /// one. A delivery finishes even if the robot is hidden meanwhile.
    void CollectAllMinerals() { TeleportAllMinralsToTruckIE(); }
    void TeleportAllMineralsToTruck() { TeleportAllMinralsToTruckIE(); }

private:
    void Gather();
    void TeleportAllMinralsToTruckIE();
};
