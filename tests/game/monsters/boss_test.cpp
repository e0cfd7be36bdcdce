/*
 * Sets bosses one at a time against a truck with 10000 life and measures what their attacks cost
 * it. Call begins the wave and returns the boss, a test then orders an attack or waits for one,
 * and DamageUntil gives the life lost by the time the boss reaches a state. Attacks are mostly
 * tried twice, with the truck left in place and with it moved off once the attack is under way.
 * The parameterised test kills each listed boss at a series of moments and checks loot, statistics
 * and wave index. The singletons outlive a kill, so that test resets what it counts each time.
 */
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/flow/game_manager.h"
#include "game/mining/chests/treasure_mineral.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/monsters/bosses/boss_drangon.h"
#include "game/monsters/bosses/boss_octopus.h"
#include "game/monsters/bosses/boss_priest.h"
#include "game/monsters/bosses/boss_spider.h"
#include "game/monsters/bosses/boss_worm.h"
#include "game/truck/body/shields.h"
#include "game/truck/miner_truck.h"
#include "game/truck/truck_life.h"
#include "game/ui_round/hud/monster_wave_time_panel.h"
#include "game/ui_round/hud/small_panels.h"
#include "support/battle_test.h"
#include "support/local_stats_client.h"

namespace {

/// A boss wave on the first planet, with a truck too tough to die and a stand-in for the stats service.
class BossTest : public BattleTest {
protected:
    void SetUp() override {
        // Assigned before the base set-up runs, so that the hook is in place by then. The
        // service's holder takes over the new client, and the member keeps a plain pointer to read
        // the stats through.
        prepare = [this] { Service<StatsConnection>().client.reset(client = new LocalStatsClient); };
        BattleTest::SetUp();
        TruckLife& truck = *TruckLife::instance;
        // Maximum and current are raised together so the truck starts full. At this size whole
        // losses subtract exactly in a float, which the equality checks on damage rely on.
        truck.tankLifeMax = truck.tankLifeCurrent = 10000;
    }

    /// Starts a wave of that boss alone, and returns it once it has come in.
    template <class T>
    Ref<T> Call(std::string_view type) {
        // For bossWorm the wave text becomes "bossWorm_a_1,": the type, a letter and a count of
        // one.
        BeginWave(fmt::format("{}_a_1,", type));
        EXPECT_TRUE(Until([] { return !Waves().monstersList.empty(); }, 2));
        return Waves().monstersList.at(0).As<T>();
    }

    /// What the truck loses until the condition holds.
    float DamageUntil(const std::function<bool()>& condition, float seconds = 15) {
        // Losses count from this call on, so life lost between ordering an attack and calling this
        // is left out.
        const float before = TruckLife::instance->tankLifeCurrent;
        EXPECT_TRUE(Until(condition, seconds));
        // The extra frames let a hit made just as the condition came true show in the truck's life
        // before it is read again.
        Frames(2);
        return before - TruckLife::instance->tankLifeCurrent;
    }

    // The shift is relative, so calls add up: in the worm's test 12 and 12 are undone by -24.
    static void MoveTruckBy(float dx) { MinerTruck::instance->node->Move({dx, 0, 0}); }
    static void KillAll() { Waves().CircleDamage({}, 1000, 1e12f); }
    // Counts a chest when it is both marked as a boss's drop and of the blueprint type; either
    // alone is not enough.
    static size_t BossChests() {
        return std::ranges::count_if(FindAllInScene<TreasureMineral>(), [](auto chest) {
            return chest->bluePrintDropFromBoss && chest->thisTreasureType == TreasureMineral::TreasureType::BluePrint;
        });
    }

    // Not the owner: the stats service holds the object. Null until the hook given in SetUp has
    // run.
    LocalStatsClient* client = nullptr;
};

// Between waves too.
TEST_F(BossTest, ATelegraphHurtsOnlyOnceItStrikesAndIsGoneTenSecondsAfterItIsShown) {
    TruckLife& truck = *TruckLife::instance;
    // Both boxes lie over the same spot on the truck, so the call to DamagePoint is all that tells
    // them apart.
    const auto idle = BossAttackRangeDisplay::Box(MinerTruck::Where() + Axis::up, {4, 2});
    const auto striking = BossAttackRangeDisplay::Box(MinerTruck::Where() + Axis::up, {4, 2});
    Wait(1);
    striking->DamagePoint();
    Frames(2);
    EXPECT_EQ(truck.tankLifeCurrent, truck.tankLifeMax - 5);
    // With the second waited before the strike this comes to just over ten seconds, and the box
    // that did not strike must be gone by then as well.
    Wait(9.1f);
    EXPECT_FALSE(idle);
    EXPECT_FALSE(striking);
    EXPECT_EQ(truck.tankLifeCurrent, truck.tankLifeMax - 5);
}

TEST_F(GameTest, InTheTutorialATelegraphCostsTheTruckAHundred) {
    Start("Open");
    // The scene needs time to bring up both singletons, and the lines below dereference them, so a
    // timeout has to stop the test here.
    ASSERT_TRUE(Until([] { return TruckLife::instance && TrunkShield::instance; }, 5));
    TruckLife& truck = *TruckLife::instance;
    truck.tankLifeMax = truck.tankLifeCurrent = 1000;
    // The same strike that takes 5 from the truck in a boss wave takes 100 here, so 1000 falls to
    // 900.
    BossAttackRangeDisplay::Box(TrunkShield::instance->Position(), {4, 2})->DamagePoint();
    Frames(2);
    EXPECT_EQ(truck.tankLifeCurrent, 900);
}

// The Drangon

TEST_F(BossTest, TheDrangonsLaserHurtsOnlyWhereTheTruckStood) {
    using State = BossDrangon::BossDrangonEnum;
    const auto boss = Call<BossDrangon>("bossDrangon");
    const auto idle = [&] { return boss->thisBossDrandonEnum == State::Idle; };
    // The number picks the attack: 0.1 gives the laser, 0.5 the middle head and 0.9 the minions.
    // The boss must have left Idle by the time the wait looks, or DamageUntil would end early and
    // report 0 instead of 5.
    boss->ChooseAttack(0.1f);
    EXPECT_EQ(DamageUntil(idle), 5);

    boss->ChooseAttack(0.1f);
    // The truck leaves once the telegraph exists. Had it moved before, the laser could have been
    // aimed at its new place and the miss would prove nothing.
    ASSERT_TRUE(Until([&] { return static_cast<bool>(boss->attackRangeDisplay); }));
    MoveTruckBy(8);
    EXPECT_EQ(DamageUntil(idle), 0);
}

TEST_F(BossTest, TheDrangonsMiddleHeadSweepsThroughTheTruckButNotThroughEmptyGround) {
    using State = BossDrangon::BossDrangonEnum;
    const auto boss = Call<BossDrangon>("bossDrangon");
    const auto idle = [&] { return boss->thisBossDrandonEnum == State::Idle; };
    // The sweep is ordered only after the boss has come within 8.5 of the truck; from farther off
    // a miss could be a matter of distance.
    ASSERT_TRUE(Until([&] { return Distance(boss->Position(), MinerTruck::Where()) < 8.5f; }));
    boss->ChooseAttack(0.5f);
    EXPECT_EQ(DamageUntil(idle), 5);

    boss->ChooseAttack(0.5f);
    // The sweep gets a moment to begin before the truck moves 14 away, which is more than the 8.5
    // it started within.
    Wait(0.2f);
    MoveTruckBy(14);
    EXPECT_EQ(DamageUntil(idle), 0);
}

TEST_F(BossTest, TheDrangonsMinionsJoinTheWave) {
    const auto boss = Call<BossDrangon>("bossDrangon");
    boss->ChooseAttack(0.9f);
    // Seven is the boss and six minions. The boss came first, so subspan(1) leaves the minions
    // alone.
    ASSERT_TRUE(Until([] { return Waves().monstersList.size() == 7; }, 2));
    for (auto minion : std::span(Waves().monstersList).subspan(1)) {
        EXPECT_EQ(minion->lifeMax, boss->lifeMax * 0.05f);
        EXPECT_EQ(minion->moveSpeed, 5);
        EXPECT_EQ(minion->attackRange, 1);
    }
}

// The Octopus

TEST_F(BossTest, TheOctopusTentaclesHurtOnlyInsideTheirBoxesAndItsBubblesCostOneEach) {
    using State = BossOctopus::OctopusState;
    const auto boss = Call<BossOctopus>("bossOctopus");
    // Idle by itself does not count as rested: the timer must also have passed 0.1, so a first
    // frame in Idle is not taken for the end of the attack.
    const auto rested = [&] { return boss->thisOctopusState == State::Idle && boss->bossTimer > 0.1f; };
    // Puts the boss beside the truck and sets its state and timer by hand, so the distance decides
    // what it does: from 12 it uses its tentacles, from 3 its bubbles.
    const auto attack = [&](float distance) {
        boss->SetPosition(MinerTruck::Where() + Vec3(distance, 0, 0));
        boss->thisOctopusState = State::MovingToPlayer;
        boss->bossTimer = 3;
    };
    attack(12);
    EXPECT_EQ(DamageUntil(rested), 5);

    attack(12);
    ASSERT_TRUE(Until([&] { return static_cast<bool>(boss->tentacleBullet); }));
    MoveTruckBy(14);
    EXPECT_EQ(DamageUntil(rested), 0);

    attack(3);
    const float bubbles = DamageUntil(rested);
    // How many bubbles hit may vary, so the test takes a range. At one life each the loss is a
    // whole number from 1 to 13, and the rounding check would catch a bubble that cost a fraction.
    EXPECT_GT(bubbles, 0);
    EXPECT_LE(bubbles, 13);
    EXPECT_EQ(bubbles, std::round(bubbles));
}

// The Priest

TEST_F(BossTest, ThePriestsLaserHurtsInsideItsStripAndItsBroodHoldsTheWave) {
    using State = BossPriest::PriestState;
    const auto boss = Call<BossPriest>("bossPriest");
    const auto away = [&] { return boss->thisPriestState == State::MovingAway; };
    // True picks the laser and false the brood. MovingAway marks the end of the laser attack, so
    // the loss is read up to there.
    boss->ChooseAttack(true);
    EXPECT_EQ(DamageUntil(away), 5);

    boss->ChooseAttack(true);
    ASSERT_TRUE(Until([&] { return static_cast<bool>(boss->bossPriestLaserBullet); }));
    MoveTruckBy(8);
    EXPECT_EQ(DamageUntil(away), 0);

    boss->ChooseAttack(false);
    // Five is the priest and four children, each with a twentieth of its life: 1000 would give 50.
    ASSERT_TRUE(Until([] { return Waves().monstersList.size() == 5; }, 2));
    for (auto child : std::span(Waves().monstersList).subspan(1)) EXPECT_EQ(child->lifeMax, boss->lifeMax * 0.05f);
    // The priest dies first while its children live, so the index has to stay at 0 until KillAll
    // removes them.
    boss->Hitted(1e12f);
    EXPECT_EQ(Waves().waveIndex, 0);
    KillAll();
    EXPECT_EQ(Waves().waveIndex, 1);
}

// The Spider

TEST_F(BossTest, TheSpiderLandsOnTheTruckAndStrikesBesideIt) {
    using State = BossSpider::BossSpiderState;
    const auto boss = Call<BossSpider>("bossSpider");
    const auto idle = [&] { return boss->thisBossSpiderState == State::Idle; };
    // No attack has been ordered yet: this 5 is what the spider's own arrival costs the truck.
    EXPECT_EQ(DamageUntil(idle), 5);

    boss->Choose(true);
    EXPECT_EQ(DamageUntil(idle), 5);

    boss->Choose(false);
    // The truck waits for attackReady before it steps aside, so the strike is already set when its
    // target leaves. Both attacks are dodged in this way.
    ASSERT_TRUE(Until([&] { return boss->attackReady; }));
    MoveTruckBy(10);
    EXPECT_EQ(DamageUntil(idle), 0);

    boss->Choose(true);
    ASSERT_TRUE(Until([&] { return boss->attackReady; }));
    MoveTruckBy(10);
    EXPECT_EQ(DamageUntil(idle), 0);
}

// The Worm

TEST_F(BossTest, TheWormsBurstAndSweepHurtOnlyInsideTheirBoxes) {
    using State = BossWorm::BossWormState;
    const auto boss = Call<BossWorm>("bossWorm");
    const auto drilledIn = [&] { return boss->thisBossWormState == State::DrillIn; };
    EXPECT_FALSE(boss->canBeHitted);
    // The first 5 is the burst out of the ground, counted up to Shooting. The second is the sweep,
    // counted from there to DrillIn.
    EXPECT_EQ(DamageUntil([&] { return boss->thisBossWormState == State::Shooting; }), 5);
    EXPECT_TRUE(boss->canBeHitted);
    EXPECT_NEAR(boss->Position().y, 8, 0.2f);
    EXPECT_EQ(DamageUntil(drilledIn), 5);

    // The truck moves once when the worm drills out and again when it starts to shoot, because
    // burst and sweep are separate attacks and each has to be dodged.
    ASSERT_TRUE(Until([&] { return boss->thisBossWormState == State::DrillOut; }));
    MoveTruckBy(12);
    EXPECT_EQ(DamageUntil([&] { return boss->thisBossWormState == State::Shooting; }), 0);
    MoveTruckBy(12);
    EXPECT_EQ(DamageUntil(drilledIn), 0);
    ASSERT_TRUE(Until([&] { return boss->thisBossWormState == State::Idle; }));
    EXPECT_FALSE(boss->canBeHitted);

    // Killed under the ground, under the truck, it leaves its chest where the truck takes it.
    MoveTruckBy(-24);
    Wait(0.1f);
    boss->Hitted(1e12f);
    GameManager::instance->CancelCalls();
    EXPECT_TRUE(Until(
        [] {
            const auto chests = FindAllInScene<TreasureMineral>();
            return std::ranges::any_of(chests, [](auto chest) { return chest->bluePrintDropFromBoss && chest->got; });
        },
        5));
}

// Any boss

struct Boss {
    const char* type;
    // The key under which the kill is counted. It cannot be built from the type: bossPriest is
    // counted as KillBrainBugBoss.
    const char* stat;
    float cycle;  ///< Seconds in which it goes through all it does.
};

class BossDeathTest : public BossTest, public testing::WithParamInterface<Boss> {};

TEST_P(BossDeathTest, AKillAtAnyMomentDropsItsLootAndEndsTheWaveOnceItsBroodIsDead) {
    // Kills come at 0.3, 3.0, 5.7 seconds and so on while below the cycle. A cycle of 12 gives
    // five, the last at 11.1; one of 20 gives eight.
    const auto momentOf = [](int kill) { return 0.3f + 2.7f * float(kill); };
    for (int kill = 0; momentOf(kill) < GetParam().cycle; ++kill) {
        const float moment = momentOf(kill);
        SCOPED_TRACE(moment);
        Waves().waveIndex = 0;
        client->stats.clear();
        const auto boss = Call<Monster>(GetParam().type);
        Wait(moment);
        // The dust of the fight keeps to the ground under the truck, and settles when the boss falls.
        ASSERT_TRUE(BossFightSmoke::instance);
        EXPECT_EQ(BossFightSmoke::instance->Position(), Vec3(MinerTruck::Where().x, 0, 0));
        // Loot from earlier kills may still lie about, so the counts are taken just before the
        // blow and only the difference is checked.
        const size_t chests = BossChests(), nuggets = FindAllInScene<MineralSingle>().size();
        boss->Hitted(1e12f);
        EXPECT_FALSE(BossFightSmoke::instance);
        EXPECT_EQ(FindAllInScene<MineralSingle>().size() - nuggets, 40u);
        EXPECT_EQ(BossChests() - chests, 1u);
        EXPECT_EQ(client->stats[GetParam().stat], 1);
        Frames(2);
        EXPECT_TRUE(FindAllInScene<BossAttackRangeDisplay>().empty());
        // If the boss left no brood the wave is over already and the index is 1; with a brood
        // alive it must still be 0.
        EXPECT_EQ(Waves().waveIndex, Waves().monstersList.empty() ? 1 : 0);
        KillAll();
        // A second death of the same boss must change nothing: the index below is 1, not 2.
        boss->Dead();
        GameManager::instance->CancelCalls();  // No wave map.
        Wait(0.5f);
        EXPECT_EQ(Waves().waveIndex, 1);
        EXPECT_EQ(Waves().thisMonsterState, MonsterManager::MonstersState::NoMonsters);
        // Its chest comes to rest on the surface, wherever the boss fell.
        const auto bossChests = [] {
            // Searched afresh on each call, since a chest may be taken while the test waits.
            auto all = FindAllInScene<TreasureMineral>();
            std::erase_if(all, [](auto chest) { return !chest->bluePrintDropFromBoss; });
            return all;
        };
        // A chest has come to rest when its gravity is off. With no chest left none_of is true, so
        // one that was already taken does not hold up the test.
        EXPECT_TRUE(Until([&] { return std::ranges::none_of(bossChests(), &TreasureMineral::useGravity); }, 10));
        for (auto chest : bossChests()) EXPECT_GE(chest->Position().y, 0);
        Wait(0.6f);
        // A chest that fell by the truck has been taken.
        if (GameManager::instance->gamePausing) GameManager::instance->FondNewBluePrintConfirm();
    }
}

// The last argument names each run after its boss type. GoogleTest allows only letters, digits and
// underscores there, so a new type has to keep to them.
INSTANTIATE_TEST_SUITE_P(EveryBoss, BossDeathTest,
                         testing::Values(Boss{"bossDrangon", "KillDrangonBoss", 16},
                                         Boss{"bossOctopus", "KillOctopusBoss", 12},
                                         Boss{"bossPriest", "KillBrainBugBoss", 16},
                                         Boss{"bossSpider", "KillSpiderBoss", 20},
                                         Boss{"bossWorm", "KillWormBoss", 17}),
                         [](const auto& info) { return std::string(info.param.type); });

}  // namespace
