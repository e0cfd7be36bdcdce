#include "game/mining/robot/miner_poise.h"

#include "game/mining/minerals/miner_robot_bag.h"
#include "game/mining/robot/miner_display.h"
#include "game/mining/robot/miner_robot.h"

COMPONENT(MinerPoise, Component, FIELDS(clearance, leaning, jet));

namespace {

/// The share of the way to its pose that a part covers in one step.
constexpr float briskly = 0.3f, lazily = 0.16f;
constexpr float leanAngle = 14;
/// The bag's pivot, just above its floor, at size 1 and for each further size.
constexpr Vec2 bagSeat{0.52f, -0.2f}, bagSeatPerSize{0.35f, 0};

}  // namespace

void MinerPoise::OnStep() {
    const MinerRobot& robot = *MinerRobot::instance;
    const Vec2 flight = robot.digging ? Vec2(0) : Vec2(robot.moveDir);
    node->SetLocalPosition(Lerp(node->LocalPosition(), Vec3(OffsetClearOfRock(), 0), briskly));
    leaning->SetLocalAngle(Lerp(leaning->LocalAngle(), -flight.x * leanAngle, lazily));
    const float thrust = 0.75f + 0.55f * flight.y + 0.3f * std::abs(flight.x);
    jet->SetLocalScale(Lerp(jet->LocalScale(), Vec3(1, thrust, 1), briskly));

    const MinerRobotBag& bag = *MinerRobotBag::instance;
    Vec3 seat(bagSeat + bagSeatPerSize * (bag.bagSize - 1), 0);
    if (robot.Get<MinerDisplay>()->lookingRight) seat.x = -seat.x;
    bag.node->SetLocalPosition(Lerp(bag.node->LocalPosition(), seat, lazily));
}

Vec2 MinerPoise::OffsetClearOfRock() const {
    const MinerRobot& robot = *MinerRobot::instance;
    const Vec2 center = robot.Position();
    // Several tiles of one wall push the same way, so only the strongest push in each direction counts.
    Vec2 most(0), least(0);
    ForEachOverlap(Shape::Circle(center, clearance), robot.tileLayerMask, [&](Collider& tile) {
        const Bounds rock = tile.WorldBounds();
        const Vec2 away = center - glm::clamp(center, rock.min, rock.max);
        const Vec2 push = Normalized(away) * (clearance - Length(away));
        most = glm::max(most, push);
        least = glm::min(least, push);
    });
    return most + least;
}
