/*
 * Checks how the truck loses, keeps and regains life, and where its driving ends. Most tests hit
 * TruckLife directly and read the life that is left, while upgrades, relics and trinkets go in
 * through their own managers, so the link between those and the truck is tested too. All of them
 * work on the running game's single instances, which means that what one step changes is still
 * there for the next. The last test brings the truck out itself, once for each model.
 */
#include "engine/physics/collider.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/core/levels/run_holders.h"
#include "game/progression/relics/relic_manager.h"
#include "game/truck/body/shields.h"
#include "game/truck/miner_truck.h"
#include "game/truck/truck_life.h"
#include "game/truck/truck_manager.h"
#include "support/battle_test.h"

namespace {

class Truck : public BattleTest {
protected:
    static TruckLife& Life() { return *TruckLife::instance; }

    /// The life that a hit takes from a whole truck.
    static float CostOf(float damage) {
        // Filling up first makes the difference below the cost of this one hit, whatever happened
        // before. The truck is left hurt.
        Life().RestoreFullLife();
        Life().Hitted(damage, {3, 1, 0});
        return Life().tankLifeMax - Life().tankLifeCurrent;
    }
};

TEST_F(Truck, ReductionsMultiplyAndNeverHeal) {
    Play("call DataManager.UpdateLevel truckDamageReduceLevel\ncall RelicManager.AddRelic ironShield");
    // One level takes off a tenth, and the relic's share is multiplied with it, not added. Were
    // that share 0.2, a hit of 5 would cost 5 * 0.8 * 0.9 = 3.6, not 3.5.
    EXPECT_NEAR(CostOf(5), 5 * (1 - RelicManager::instance->ironShieldValue) * 0.9f, 1e-4f);
    // Sixteen levels at a tenth each would make the factor negative, and a hit would then give
    // life. It has to stop at 0.
    for (int i = 0; i < 15; ++i) DataManager::instance->UpdateLevel("truckDamageReduceLevel");
    EXPECT_EQ(CostOf(5), 0);
}

TEST_F(Truck, TheEnergyShieldDrainsFirstAndHidesAtExactlyZero) {
    RelicManager::instance->AddRelic("energyShield");
    const float charge = Life().energyShieldValue;
    ASSERT_GT(charge, 0);
    // A hit of exactly the charge is the edge case: the life stays whole, yet the shield is empty
    // and must hide.
    EXPECT_EQ(CostOf(charge), 0);
    EXPECT_FALSE(Life().temporaryShield->Active());
    Life().NewWaveEnergyShieldRecharge();
    // The recharged shield takes its share and only the 2 beyond it reach the life.
    EXPECT_NEAR(CostOf(charge + 2), 2, 1e-4f);
}

TEST_F(Truck, MonstersHurtOnlyInAWaveAndNothingHurtsAfterASafeReturn) {
    Life().HittedByMonster(100, {});
    GameManager::instance->BackToSpaceButtonClick();
    EXPECT_EQ(CostOf(100), 0);
    EXPECT_FALSE(Life().dead);
}

TEST_F(Truck, AnUpgradeKeepsTheShareOfLifeAndTheLastHitEndsTheRun) {
    Life().Hitted(5, {});
    DataManager::instance->UpdateLevel("truckLifeMaxLevel");
    Life().UpdateSlider();
    // The hit left 5 of 10, one half. The upgrade raises the maximum to 15 and keeps the half,
    // 7.5, so the hit of 7.5 below brings the life to exactly zero.
    EXPECT_EQ(Life().tankLifeCurrent, 7.5f);
    EXPECT_EQ(Life().separaterList.size(), 3u);
    Life().Hitted(7.5f, {});
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::GameOver);
}

TEST_F(Truck, EachWaterMelonEnlargesAndFillsTheLife) {
    const float plain = Life().tankLifeMax;
    for (int melon = 1; melon <= 2; ++melon) {
        // Without this hit the life would already be full, and the filling could not be seen.
        Life().Hitted(5, {});
        TrinketDataManager::instance->GetTrinket("waterMelon");
        EXPECT_EQ(TrinketDataManager::instance->waterMelonCount, melon);
        EXPECT_EQ(Life().tankLifeMax, plain + 20 * melon);
        EXPECT_EQ(Life().tankLifeCurrent, Life().tankLifeMax);
    }
}

TEST_F(Truck, StopsAtBothEdgesAndBeforeAMountain) {
    MinerTruck& truck = *MinerTruck::instance;
    Wait(0.2f);
    truck.moveSpeed = 30;
    Press(Key::A, 5);
    EXPECT_NEAR(truck.Position().x, truck.worldLeftEdge, 0.7f);
    Press(Key::D, 8);
    EXPECT_NEAR(truck.Position().x, truck.worldRightEdge, 0.7f);

    // The truck comes from the right edge, so it must halt about 3 units to the right of the
    // mountain.
    const auto mountain = PlaceStill({0, 0.6f});
    mountain->isMountainMonster = true;
    Press(Key::A, 5);
    EXPECT_NEAR(truck.Position().x - mountain->Position().x, 3, 1);
}

TEST_F(GameTest, EachTruckModelSizesItsShieldAndLifeAndDrives) {
    for (int index = 0; index < 4; ++index) {
        ASSERT_TRUE(DriveOutIn(index));

        const TruckSelf& model = *TruckManager::instance->currentTruckSelf;
        EXPECT_EQ(TruckManager::instance->truckIndex, index);
        // One model only: none may be left over from the pass before.
        EXPECT_EQ(FindAllInScene<TruckSelf>().size(), 1u);
        EXPECT_EQ(TrunkShield::instance->Get<CircleCollider>()->radius, model.truckSize);
        EXPECT_EQ(TruckLife::instance->tankLifeCurrent, 10 * model.lifeMultiplier);
        Press(Key::D, 0.4f);
        EXPECT_GT(MinerTruck::Where().x, 0.1f);
    }
}

}  // namespace
