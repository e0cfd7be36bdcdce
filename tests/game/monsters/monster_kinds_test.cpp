/*
 * Sends in the monster types other than bosses and the damage dummy, at three letters each, and
 * checks how they first hurt a truck with 100 life. While the test waits it notes the shots and
 * newcomers it sees, then compares them with what WayOf expects for the type. Each round ends by
 * killing the wave and putting its index back, so the next starts from the same state.
 */
#include "game/core/flow/game_manager.h"
#include "game/monsters/shots/monster_bullet.h"
#include "game/monsters/waves/monster_data_base_so.h"
#include "game/truck/truck_life.h"
#include "support/battle_test.h"

namespace {

using MonsterKindsTest = BattleTest;

/// How a kind first draws blood.
enum class Way { Bite, Bullets, Laser, Lob, Blast, Brood };

// A type that is not in the table counts as Bite: giraffe gives Bullets, walker gives Bite. A new
// type that shoots or breeds needs an entry, or the test will expect nothing to be seen.
Way WayOf(std::string_view type) {
    static const std::map<std::string_view, Way> ways{
        {"giraffe", Way::Bullets},   {"shooter", Way::Bullets}, {"shooterMoveHorizontal", Way::Bullets},
        {"laserWalker", Way::Laser}, {"thrower", Way::Lob},     {"bomb", Way::Blast},
        {"mother", Way::Brood}};
    const auto way = ways.find(type);
    return way == ways.end() ? Way::Bite : way->second;
}

// A gunner that stands out of the weapons' range, or lobs over the truck, would show only at the higher levels.
TEST_F(MonsterKindsTest, EveryTypeComesInRangeHurtsTheTruckInItsOwnWayAndCanBeKilled) {
    TruckLife& truck = *TruckLife::instance;
    for (auto type : Waves().monsterDataBaseSOs) {
        if (type->monsterType == "floatingDamageTest" || Contains(type->monsterType, "boss")) continue;
        for (char letter : {'a', 'c', 'e'}) {
            const std::string token = fmt::format("{}_{}_1,", type->monsterType, letter);
            SCOPED_TRACE(token);
            truck.tankLifeCurrent = truck.tankLifeMax = 100;
            BeginWave(token);
            ASSERT_TRUE(Until([] { return !Waves().monsters.empty(); }));
            const auto monster = Waves().monsters.front();
            const size_t crowd = Waves().monsters.size();
            float closest = 100;
            std::set<Way> seen;
            EXPECT_TRUE(Until([&] {
                // The monster may be gone before the truck is hurt, as a bomb can be, so the
                // reference is tested before each use.
                if (monster) closest = std::min(closest, monster->distanceToTank);
                for (auto bullet : FindAllInScene<MonsterBullet>()) {
                    // A thrower's shot is a MonsterBullet too, so the cast has to tell lobs from
                    // plain bullets.
                    seen.insert(bullet.As<MonsterThrowerBullet>() ? Way::Lob : Way::Bullets);
                }
                if (!FindAllInScene<MonsterLaserBullet>().empty()) seen.insert(Way::Laser);
                // More monsters than at the start of the round means that some were born since.
                if (Waves().monsters.size() > crowd) seen.insert(Way::Brood);
                return truck.tankLifeCurrent < 100;
            }));
            EXPECT_LT(closest, Waves().truckRange);
            const Way way = WayOf(type->monsterType);
            if (way == Way::Blast) {
                EXPECT_TRUE(!monster || monster->dead);
                EXPECT_TRUE(seen.empty());
            } else {
                EXPECT_EQ(seen, way == Way::Bite ? std::set<Way>{} : std::set{way});
            }

            Waves().CircleDamage({}, 1000, 1e9f);
            ASSERT_EQ(Waves().waveIndex, 1);
            Waves().waveIndex = 0;
            GameManager::instance->CancelCalls();  // No wave map.
            Wait(2);                               // Shots in flight land.
        }
    }
}

}  // namespace
