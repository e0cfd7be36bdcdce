/*
 * Keeps the list of nuggets in the bag and empties it into the truck. Nuggets join as children of
 * the bag and can leave singly, while a delivery also takes in what touches the bag, claims the
 * whole list at once and gives each nugget its own timed flight.
 */
#include "game/mining/minerals/miner_robot_bag.h"

#include "engine/physics/queries.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/core/pools/pool_managers.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/mining/robot/miner_robot.h"
#include "game/truck/miner_truck.h"
#include "game/world/rooms/caves.h"

COMPONENT(MinerRobotBag, Component, FIELDS(bagSize, mineralSingleInBagList),
          OPERATIONS(LoadData, CollectAllMinerals, TeleportAllMineralsToTruck));

namespace {
constexpr float fanRadius = 2.25f;
constexpr float sendingInterval = 0.1f;
}  // namespace

void MinerRobotBag::LoadData() {
    // The bag grows, and the nuggets in it do not.
    const float before = node->LocalScale().x;
    bagSize = DataManager::instance->miningBagSizeValue;
    node->SetLocalScale(bagSize);
    for (Ref<MineralSingle> nugget : mineralSingleInBagList) {
        // When the bag goes from scale 1 to 2, a local scale of 0.65 becomes 0.325, which looks
        // the same size.
        if (nugget) nugget->node->SetLocalScale(nugget->node->LocalScale() * before / bagSize);
    }
}

void MinerRobotBag::MineralEnterBag(Ref<MineralSingle> mineralSingle) {
    if (std::ranges::count(mineralSingleInBagList, mineralSingle)) return;
    mineralSingleInBagList.push_back(mineralSingle);
    mineralSingle->node->SetParent(node);
}

void MinerRobotBag::MineralExitBag(Ref<MineralSingle> mineralSingle) {
    // An unlisted nugget is left alone, so MoveToTruck can call this for nuggets that were never
    // in the bag.
    if (!std::erase(mineralSingleInBagList, mineralSingle)) return;
    // In a cave it stays with the cave, which is hidden when the robot leaves.
    const auto cave = GameManager::instance->minerInCave ? GameManager::instance->currentCave : nullptr;
    mineralSingle->node->SetParent(cave ? cave->node : ObjectPoolManager::instance->mineralSingleRoot);
}

void MinerRobotBag::Gather() {
    ForEachOverlap(Shape::Box(Position(), Vec2(bagSize)), {}, [&](Collider& collider) {
        const Ref<MineralSingle> nugget = MineralSingle::Of(collider);
        // A paid nugget is already bound for the truck and must not be fanned out again.
        if (!nugget || nugget->truckGotMineral || std::ranges::count(mineralSingleInBagList, nugget)) return;
        mineralSingleInBagList.push_back(nugget);
    });
}

void MinerRobotBag::TeleportAllMinralsToTruckIE() {
    Gather();
    EraseDead(mineralSingleInBagList);
    // With the list emptied first, the MineralExitBag inside each nugget's MoveToTruck finds
    // nothing to remove.
    const auto delivery = std::exchange(mineralSingleInBagList, {});
    const int count = std::ssize(delivery);
    for (int i = 0; i < count; ++i) {
        // Three nuggets hang at 135, 90 and 45 degrees; dividing by count + 1 keeps the fan's ends
        // off the horizontal.
        const Vec3 place = fanRadius * DirectionOf(180.f * (count - i) / (count + 1));
        delivery[i]->AwaitTruckAt(MinerTruck::Where() + place);
        // The nugget keeps its own appointment, as the bag may be put away before then.
        const auto send = [nugget = delivery[i], pitch = 1 + 0.1f * (i + 1)] {
            // AwaitTruckAt has already paid, so this second call only sets the nugget flying.
            nugget->MoveToTruck();
            AudioManager::instance->PlayGameSoundWithPitch("mineralGot", pitch);
        };
        i == 0 ? send() : delivery[i]->After(i * sendingInterval, send);
    }
}
