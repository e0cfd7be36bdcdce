#include "game/core/flow/game_manager.h"
#include "game/monsters/waves/monster_data_base_so.h"
#include "game/truck/truck_life.h"
#include "support/battle_test.h"

namespace {

using MonsterKindsTest = BattleTest;

// A gunner that stands out of the weapons' range, or lobs over the truck, would show only at the higher levels.
TEST_F(MonsterKindsTest, EveryTypeComesInRangeHurtsTheTruckAndCanBeKilled) {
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
            float closest = 100;
            EXPECT_TRUE(Until([&] {
                if (monster) closest = std::min(closest, monster->distanceToTank);
                return truck.tankLifeCurrent < 100;
            }));
            EXPECT_LT(closest, Waves().truckRange);

            Waves().CircleDamage({}, 1000, 1e9f);
            ASSERT_EQ(Waves().waveIndex, 1);
            Waves().waveIndex = 0;
            GameManager::instance->CancelCalls();  // No wave map.
            Wait(2);                               // Shots in flight land.
        }
    }
}

}  // namespace
