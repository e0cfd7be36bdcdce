// Drones: out of their box, after the robot, home to the truck's formation, into the fight, and three into one.

#include "game/core/flow/game_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/truck/drones/drone_base.h"
#include "game/truck/drones/drone_shots.h"
#include "game/truck/miner_truck.h"
#include "support/battle_test.h"

namespace {

using State = DroneBase::DroneState;
using Type = DroneBase::DroneType;

// Indexed by the number of a DroneType, so the order here must be that of the enum. The same names
// complete the prefab path in Join and label the parameterized tests below.
constexpr const char* templates[] = {"droneGun", "droneKnife", "droneFire", "droneBomb"};

class Drones : public BattleTest {
public:
    static DronesManager& Formation() { return *DronesManager::instance; }

    /// A drone of that kind that has joined the truck.
    Ref<DroneBase> Join(Type type, int level = 0, Vec3 at = {0, 4, 0}) {
        // The state is set by hand only after the frame has run, so nothing the drone does in that
        // frame can overwrite it. AddDrone comes last, when kind, level and state all stand,
        // because joining is also what can set off a merge.
        const auto drone = Spawn<DroneBase>(fmt::format("Prefab/drones/{}", templates[int(type)]), at);
        drone->droneLevel = level;
        Frames();
        drone->thisDroneState = State::FellowTruck;
        Formation().AddDrone(drone);
        return drone;
    }
};

TEST_F(Drones, FollowTheRobotOutOfTheirBoxAndHomeToTheTruck) {
    GameManager::instance->MinerRobotGetOffTruck();
    MinerRobot& robot = *MinerRobot::instance;
    robot.SetPosition({6, -8, 0});
    const auto box = Spawn<DroneBox>("Prefab/treasureMinerals/droneBox", Vec3(6, -8, 0));
    // The robot already stands where the box appears, so the box must open by itself within a
    // second.
    ASSERT_TRUE(Until([] { return bool(FindInScene<DroneBase>()); }, 1));
    const auto drone = FindInScene<DroneBase>();
    EXPECT_TRUE(box->got);
    EXPECT_FALSE(box->box->Active());
    // The robot leaves and comes back, which would yield a second drone if an opened box could
    // still be triggered.
    robot.SetPosition({0, 30, 0});
    Wait(0.1f);
    robot.SetPosition({6, -8, 0});
    Wait(0.1f);
    EXPECT_EQ(FindAllInScene<DroneBase>().size(), 1u) << "a box opens once";
    EXPECT_EQ(drone->thisDroneState, State::FellowMiner) << "the robot was at the box";
    // The control: this drone lies about 18 units from the robot, sqrt(14² + 12²), and must not
    // wake.
    const auto sleeper = Spawn<DroneBase>("Prefab/drones/droneGun", Vec3(20, -20, 0));
    Wait(0.5f);
    EXPECT_EQ(sleeper->thisDroneState, State::Sleep);
    sleeper->node->Destroy();

    robot.SetPosition({12, -9, 0});
    // The drone hovers one unit right of and one above the robot: (12, -9) gives (13, -8).
    ASSERT_TRUE(Until([&] { return Distance(drone->Position(), Vec3(13, -8, 0)) < 0.3f; }, 5)) << "it keeps up";

    GameManager::instance->MinerBoxTakeBack();
    Frames(2);
    EXPECT_EQ(drone->thisDroneState, State::FellowTruck);
    ASSERT_EQ(Formation().currentDroneList.size(), 1u);
    // A lone drone belongs straight above the centre, 4.5 units up. The computed place is compared
    // almost exactly, the flight towards it only to 0.3.
    const Vec3 place = Formation().Position() + Vec3(0, 4.5f, 0);
    EXPECT_LT(Distance(Formation().getDronePos(*drone), place), 1e-4f);
    EXPECT_TRUE(Until([&] { return Distance(drone->Position(), place) < 0.3f; }, 8));
}

TEST_F(Drones, ValuesOfTheFirstLevelAndTheFormation) {
    struct Values {
        Type type;
        float damage, speed, range;
    };
    for (const Values& kind : {Values{Type::Gun, 13.5f, 1.2f, 6}, Values{Type::Knife, 45, 0.4f, 1.5f},
                               Values{Type::Fire, 9, 0.2f, 4}, Values{Type::Bomb, 60, 0.2f, 4.5f}}) {
        // Each drone stays in the formation after its turn. The kinds differ, so none merge and
        // four are listed when the loop ends.
        const auto drone = Join(kind.type);
        EXPECT_FLOAT_EQ(drone->attackDamage, kind.damage) << templates[int(kind.type)];
        EXPECT_FLOAT_EQ(drone->attackSpeed, kind.speed) << templates[int(kind.type)];
        EXPECT_FLOAT_EQ(drone->attackRange, kind.range) << templates[int(kind.type)];
    }
    // Dropping the last leaves three, which share the half circle evenly: 180 / (3 + 1) = 45
    // degrees apart, so they sit at 45, 90 and 135.
    Formation().currentDroneList.pop_back();
    const Vec3 center = Formation().Position();
    for (int i = 0; i < 3; ++i) {
        const float angle = 45.f * float(i + 1);
        EXPECT_LT(Distance(Formation().getDronePos(*Formation().currentDroneList[size_t(i)]),
                           center + 4.5f * DirectionOf(angle)),
                  1e-4f);
    }
}

class EveryDrone : public Drones, public testing::WithParamInterface<Type> {};

TEST_P(EveryDrone, FightsTheNearestMonsterDuringAWave) {
    const auto drone = Join(GetParam());
    const auto monster = PlaceStill({5, 0.5f}, 1e4f);
    monster->canBePushed = false;
    Wait(3);
    // Three seconds beside an unhurt monster are the control. Only the wave state changes after
    // this, so the damage that follows must come from it.
    EXPECT_EQ(monster->lifeCurrent, monster->lifeMax) << "no wave, no fight";
    Waves().thisMonsterState = MonsterManager::MonstersState::AtLeastOneMonster;
    ASSERT_TRUE(Until([&] { return monster->lifeCurrent < monster->lifeMax; }, 8));
    EXPECT_EQ(drone->targetMonster, monster);
}

// The prefix is empty and the generator returns the template name, so a failing case ends in, say,
// /droneKnife instead of a number.
INSTANTIATE_TEST_SUITE_P(, EveryDrone, testing::Values(Type::Gun, Type::Knife, Type::Fire, Type::Bomb),
                         [](const auto& test) { return std::string(templates[int(test.param)]); });

TEST_F(Drones, ThreeOfAKindAndLevelMergeIntoOneOfTheNext) {
    const auto first = Join(Type::Gun);
    Join(Type::Gun);
    Join(Type::Gun, 1);
    Join(Type::Knife);
    EXPECT_EQ(Formation().currentDroneList.size(), 4u) << "two of a kind, and others, do not merge";

    // The third gun of level 0. The first stays and merges, the other two leave the list: 4 + 1 -
    // 2 = 3.
    Join(Type::Gun);
    EXPECT_EQ(first->thisDroneState, State::Merge);
    EXPECT_EQ(Formation().currentDroneList.size(), 3u);
    // With these two there would be three level 0 guns again if the merging one still counted.
    Join(Type::Gun);
    Join(Type::Gun);
    EXPECT_EQ(Formation().currentDroneList.size(), 5u) << "a drone that is merging does not merge again";

    // Long enough for the merge to end. The first is now the second gun of level 1, one short of
    // another merge, so five drones remain in the scene: two guns of each level and the knife.
    Wait(1.1f);
    EXPECT_EQ(first->droneLevel, 1);
    EXPECT_EQ(first->thisDroneState, State::FellowTruck);
    EXPECT_FLOAT_EQ(first->droneSize, 1.5f);
    EXPECT_EQ(FindAllInScene<DroneBase>().size(), 5u);
}

TEST_F(Drones, ABombBlastsEveryMonsterInItsReachOnce) {
    // With the reach of 2 set below, the monster at 0.8 is inside the blast and the one at 4 is
    // outside.
    const auto near = PlaceStill({0.8f, 0.3f}), far = PlaceStill({4, 0.3f});
    const auto bomb = Spawn<DroneBulletBomb>("DroneBullet/droneBulletBomb", Vec3(0, 2, 0));
    bomb->damageValue = 60;
    bomb->SetRange(2);
    ASSERT_TRUE(Until([&] { return bomb->explosioned; }, 2));
    const float left = near->lifeCurrent;
    EXPECT_LT(left, near->lifeMax);
    EXPECT_EQ(far->lifeCurrent, far->lifeMax);
    // The survivor is put right onto the bomb, where a second blast or a harmful touch would show
    // as lost life.
    near->SetPosition(bomb->Position());
    Wait(0.5f);
    EXPECT_EQ(near->lifeCurrent, left) << "it lies still and spent";
}

}  // namespace
