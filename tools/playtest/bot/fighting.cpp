/*
 * Picks the truck's direction from the live scene, keeping nothing between calls. FightingDrive
 * tries its three helpers in order of urgency, and the first nonzero answer decides. Warned and
 * Hemmed use the same tests as the driving, so they agree with it. MinerTruck::instance and
 * MonsterManager::instance must exist before FightingDrive is called.
 */
#include "playtest/bot/fighting.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "game/monsters/bosses/boss_frame.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/monsters/shots/monster_attack_range_indicator.h"
#include "game/truck/miner_truck.h"
#include "game/truck/truck_manager.h"

namespace {

/// Ground insects halt at the shield's rim and strike across their reach, most of them within a unit of it.
constexpr float reachPastShield = 1;
constexpr float roomBehind = 3;
constexpr float wheelHeight = 2;
constexpr size_t stragglers = 3;
constexpr float reachShare = 0.8f;
constexpr long hemmedBy = 3;

struct Area {
    Vec2 middle, half;
};

/// The outline's extent about its node.
std::optional<Area> Outline(const Node& node, Ref<LineRenderer> line) {
    if (!node.Active() || !line || line->points.size() < 2) return {};
    Vec2 half{};
    // Keeps the largest absolute coordinate on each axis, so a lopsided outline becomes a
    // symmetric box: points (-2, 1) and (3, -1) give a half size of (3, 1).
    for (Vec3 point : line->points) half = glm::max(half, glm::abs(Vec2(point)));
    return Area{Vec2(line->worldSpace ? Vec3() : node.Position()), half};
}

std::vector<Area> Warnings() {
    std::vector<Area> areas;
    for (Ref<BossAttackRangeDisplay> display : FindAllInScene<BossAttackRangeDisplay>())
        if (auto area = Outline(*display->node, display->line)) areas.push_back(*area);
    for (Ref<MonsterAttackRangeIndicator> indicator : FindAllInScene<MonsterAttackRangeIndicator>())
        if (auto area = Outline(*indicator->node, indicator->line)) areas.push_back(*area);
    return areas;
}

bool Inside(Vec2 point, const Area& area) {
    const Vec2 off = glm::abs(point - area.middle);
    // One unit of margin on each side: a half width of 3 still holds a truck 4 from the middle.
    return off.x <= area.half.x + 1 && off.y <= area.half.y + 1;
}

/// The nearer way out of the first warned area that holds the truck.
float OutOfWarnings(Vec2 truck) {
    // A truck exactly at the middle goes right, so the answer inside an area is never 0, which
    // Warned relies on.
    for (const Area& area : Warnings())
        if (Inside(truck, area)) return truck.x < area.middle.x ? -1 : 1;
    return 0;
}

float CrowdedWithin() {
    const float shield = TruckManager::instance ? TruckManager::instance->truckSize : 0;
    return shield + reachPastShield;
}

bool AtTheWheels(const Monster& monster, Vec2 truck) {
    const Vec2 at(monster.Position());
    // Height is limited only upward: an insect 2 or more above the truck does not count, however
    // near.
    return !monster.dead && at.y - truck.y < wheelHeight && Distance(at, truck) < CrowdedWithin();
}

/// Away from the ground insects at the wheels, on the side with more of them.
float AwayFromCrowd(Vec2 truck) {
    float pull = 0;
    // Each insect votes for the opposite side: two on the left and one on the right sum to 1, so
    // drive right. An even split gives 0.
    for (Ref<Monster> monster : MonsterManager::instance->monsters)
        if (AtTheWheels(*monster, truck)) pull += monster->Position().x < truck.x ? 1 : -1;
    return pull > 0 ? 1 : pull < 0 ? -1 : 0;
}

bool RoomToward(float side, Vec2 truck) {
    const MinerTruck& drive = *MinerTruck::instance;
    return side < 0 ? truck.x - roomBehind > drive.worldLeftEdge : truck.x + roomBehind < drive.worldRightEdge;
}

/// Toward the last few insects of a wave when they keep out of the weapons' reach.
float TowardStragglers(Vec2 truck) {
    const MonsterManager& monsters = *MonsterManager::instance;
    if (monsters.monstersList.size() > stragglers || !monsters.toActiveMonstersList.empty()) return 0;
    const auto nearby = monsters.getCloestMonsters(Vec3(truck, 0), 1);
    if (nearby.empty()) return 0;
    const Ref<Monster> nearest = nearby.front();
    // With a truckRange of 10, an insect nearer than 8 is left to the weapons.
    if (Distance(Vec2(nearest->Position()), truck) < reachShare * monsters.truckRange) return 0;
    return nearest->Position().x < truck.x ? -1 : 1;
}

}  // namespace

float FightingDrive() {
    const Vec2 truck(MinerTruck::Where());
    if (const float out = OutOfWarnings(truck); out != 0) return out;
    const float away = AwayFromCrowd(truck);
    // With no room to retreat the truck stands; stragglers are not considered while a crowd pulls.
    if (away != 0) return RoomToward(away, truck) ? away : 0;
    const float toward = TowardStragglers(truck);
    return toward != 0 && RoomToward(toward, truck) ? toward : 0;
}

bool Hemmed() {
    const Vec2 truck(MinerTruck::Where());
    // Counts both sides together, so an even split, which AwayFromCrowd cancels to 0, can still
    // hem the truck in.
    return std::ranges::count_if(MonsterManager::instance->monsters,
                                 [&](Ref<Monster> monster) { return AtTheWheels(*monster, truck); }) >= hemmedBy;
}

bool Warned() { return OutOfWarnings(Vec2(MinerTruck::Where())) != 0; }
