#include "playtest/bot/abilities.h"

#include <optional>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/core/camera/main_cam.h"
#include "game/mining/devices/active_devices.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/truck/abilities/truck_ability_base.h"
#include "game/truck/abilities/truck_ability_controllers.h"
#include "game/truck/miner_truck.h"
#include "game/ui_round/hud/ability_panel.h"
#include "playtest/bot/fighting.h"
#include "playtest/bot/sight.h"
#include "playtest/driver.h"

namespace {

constexpr size_t keyedSlots = 8;  ///< The digit keys 1 to 8.
constexpr float crowdRadius = 4;
constexpr int crowdSize = 4;  ///< Insects close together that are worth an ability.
constexpr float magnetReach = 4;
constexpr int nuggetsWorthAMagnet = 3;
constexpr float farFromHome = 10;
constexpr float deepEnough = -3;  ///< The robot is in the rock, where the digging devices work.

bool Ready(const AbilityContainer& slot) {
    return slot.node->Active() && slot.percent >= 1 && !(slot.cantUseIamge && slot.cantUseIamge->Active());
}

/// A live boss within the truck's reach, else the middle of the thickest crowd there; empty if neither is there. What
/// lies farther off is left to come closer: a black hole cast out there would hold it beyond the guns.
std::optional<Vec2> Target() {
    const MonsterManager& monsters = *MonsterManager::instance;
    const Vec2 truck = sight::Truck();
    std::vector<Vec2> inReach;
    for (Ref<Monster> monster : monsters.monstersList) {
        if (!monster || monster->dead || !monster->node->Active()) continue;
        const Vec2 at(monster->Position());
        if (Distance(at, truck) > monsters.truckRange) continue;
        if (monster->isBossMonster) return at;
        inReach.push_back(at);
    }
    std::optional<Vec2> best;
    int bestCount = crowdSize - 1;
    for (const Vec2& at : inReach) {
        const auto count =
            std::ranges::count_if(inReach, [&](Vec2 other) { return Distance(at, other) < crowdRadius; });
        if (count > bestCount) {
            bestCount = int(count);
            best = at;
        }
    }
    return best;
}

int NuggetsNear(Vec2 point) {
    return int(std::ranges::count_if(FindAllInScene<MineralSingle>(), [&](Ref<MineralSingle> nugget) {
        return nugget->thisMineralState == MineralSingle::MineralState::Idle &&
               Distance(Vec2(nugget->Position()), point) < magnetReach;
    }));
}

/// Whether the device would help the robot now.
bool Helps(const DeviceBase& device, bool goingHome) {
    const Vec2 robot = sight::Robot();
    if (!sight::RobotOut()) return false;
    if (dynamic_cast<const InstantReturnDevice*>(&device))
        return goingHome && Distance(robot, sight::Truck()) > farFromHome;
    if (goingHome) return false;
    if (dynamic_cast<const ExplorationWaveDevice*>(&device)) return sight::Finds(robot, {}).empty();
    if (dynamic_cast<const CircleAutoAbsorbDevice*>(&device)) return NuggetsNear(robot) >= nuggetsWorthAMagnet;
    // The rockets, the laser, the bomb, the tower and the pipe all break rock around the robot.
    return robot.y < deepEnough;
}

/// The dash, the leap and the cloak carry the truck off: for when it drives away from insects at its wheels, or out of
/// a warned area.
bool Carries(const TruckAbilityBase& ability) {
    return dynamic_cast<const TruckAbilityDashController*>(&ability) ||
           dynamic_cast<const TruckAbilityJumpController*>(&ability) ||
           dynamic_cast<const TruckAbilityInvisibleSpeedUpController*>(&ability);
}

bool DrivingOff() {
    const float away = FightingDrive();
    return (Hemmed() || Warned()) && away != 0 && (away > 0) == MinerTruck::instance->movingRight;
}

/// Confirms an open aim at the world point, with the pointer.
void Aim(Driver& driver, Vec2 target) {
    if (FindAllInScene<AbilityRangeDisplay>().empty() || !MainCam::instance) return;
    driver.ClickAt(Vec2(MainCam::instance->thisCamera->WorldToScreen(Vec3(target, 0))));
}

}  // namespace

void UseAbilities(Driver& driver, bool goingHome) {
    if (!AbilityPanel::instance || sight::Held()) return;
    const auto slots = AbilityPanel::instance->containerList;
    for (size_t i = 0; i < slots.size() && i < keyedSlots; ++i) {
        const Ref<AbilityContainer> slot = slots[i];
        if (!slot || !Ready(*slot)) continue;
        if (slot->currentTruckAbilityBase) {
            if (!sight::WaveOn() || sight::RobotOut()) continue;
            const auto target = Target();
            if (Carries(*slot->currentTruckAbilityBase) ? !DrivingOff() : !target) continue;
            driver.Press(DigitKey(int(i) + 1));
            if (target) Aim(driver, *target);
        } else if (slot->currentDeviceBase && Helps(*slot->currentDeviceBase, goingHome)) {
            driver.Press(DigitKey(int(i) + 1));
        }
    }
}
