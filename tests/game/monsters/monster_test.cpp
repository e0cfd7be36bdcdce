/*
 * Checks single monsters placed by hand: the damage they take, their ailments, movement, special
 * kinds and the queries by which they are targeted. Tests mostly place a monster, act on it
 * directly and let some seconds pass before looking at its state. Several raise durianCount first,
 * because it takes the chance out of a hit and makes the damage predictable.
 */
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/levels/run_holders.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/monsters/kinds/fliers.h"
#include "game/monsters/kinds/oddities.h"
#include "game/monsters/status/monster_buff_display.h"
#include "game/progression/relics/relic_manager.h"
#include "support/battle_test.h"

namespace {

using MonsterEnum = Monster::MonsterEnum;
using MonsterList = MonsterManager::MonsterList;

class MonsterTest : public BattleTest {
protected:
    /// The mean damage that a hit of 100 does.
    static float MeanDamage(Ref<Monster> monster) {
        // Hits vary by chance, so the mean is taken over many. The monster must outlive them, as
        // the result is read from its life.
        constexpr int hits = 500;
        const float before = monster->lifeCurrent;
        for (int i = 0; i < hits; ++i) monster->Hitted(100);
        return (before - monster->lifeCurrent) / hits;
    }
};

TEST_F(MonsterTest, CritsFragilityAndRelicsMultiplyAHit) {
    // The four means below cost about 55000, 100000, 200000 and 400000, so 2 million life lasts
    // through them all.
    const auto monster = PlaceStill({10, 1}, 2e6f);
    EXPECT_NEAR(MeanDamage(monster), 110, 5);
    TrinketDataManager::instance->durianCount = 1;
    EXPECT_NEAR(MeanDamage(monster), 200, 2);
    monster->Fragile();
    EXPECT_NEAR(MeanDamage(monster), 400, 4);
    RelicManager::instance->telescopeCount = 1;
    RelicManager::instance->telescopeDamageAdditionalPercentValue = 0.25f;
    // Four steps of 0.25 double the damage from 400 to 800. Without the rounding 3.5 steps would
    // give 750, well outside the tolerance.
    EXPECT_NEAR(MeanDamage(monster), 800, 8);  // 3.5 steps round to 4.

    RelicManager::instance->anchorCount = 1;
    // The threshold is set to the share of life the monster has now, so a hit of 1 kills it with
    // more than half its life left.
    RelicManager::instance->anchorKillPercent = monster->lifePercent();
    monster->Hitted(1);
    EXPECT_TRUE(monster->dead);
    monster->Hitted(1);
    EXPECT_EQ(Waves().monsterKilledCount, 1);
    Wait(1.5f);
}

TEST_F(MonsterTest, CannotBeHitOrTargetedBeforeItStarts) {
    // No frame has run since the spawn, so the monster has not started: hits, fire and targeting
    // must all pass it by until one has.
    const auto monster = Spawn<Monster>("Monsters/monsterNormal", Vec3(5, 5, 0), Waves().node);
    monster->Hitted(1);
    monster->OnFire();
    EXPECT_FALSE(monster->dead || monster->onFire);
    EXPECT_FALSE(Waves().getCloestMonster({}));
    Frames();
    EXPECT_EQ(Waves().getCloestMonster({}), monster);
}

TEST_F(MonsterTest, DamageOverTimeTicksSixTimesAndMayKill) {
    TrinketDataManager::instance->durianCount = 1;
    for (auto afflict : {&Monster::OnFire, &Monster::Poisoned, &Monster::Bleed}) {
        const auto tough = PlaceStill({8, 8}), frail = Place("Normal", {-8, 8});
        frail->lifeCurrent = 1;
        // The tough monster is afflicted twice, yet must carry one buff and lose six ticks of 20,
        // about 120 and not 240.
        for (auto monster : {tough, tough, frail}) (*monster.*afflict)();
        EXPECT_EQ(tough->monsterBuffDisplay->buffList.size(), 1u);
        Wait(4);
        EXPECT_NEAR(tough->lifeMax - tough->lifeCurrent, 6 * 20, 9);
        EXPECT_TRUE(tough->monsterBuffDisplay->buffList.empty());
        EXPECT_FALSE(frail);
        // Removed so that the next ailment starts with a fresh monster in the same place.
        tough->MonsterDisapear();
    }
}

TEST_F(MonsterTest, StunHoldsAMonsterAndItsFreeze) {
    const auto monster = Place("Normal", {15, 10});
    monster->Stuned();
    monster->Frozen();
    // The stun holds the monster to 2.9 seconds. At 3.8 it walks but is still frozen, and at 4.2
    // the freeze is gone: the freeze outlasts the stun, so its time cannot simply have run
    // alongside.
    Wait(2.9f);
    EXPECT_EQ(monster->Position(), Vec3(15, 10, 0));
    Wait(0.9f);
    EXPECT_LT(monster->Position().x, 15);
    EXPECT_TRUE(monster->frozen);
    Wait(0.4f);
    EXPECT_FALSE(monster->frozen);
}

TEST_F(MonsterTest, ABossBurstsIntoFortyNuggets) {
    const auto boss = PlaceStill({15, 8});
    // The flag alone makes an ordinary monster burst like a boss.
    boss->isBossMonster = true;
    const auto before = FindAllInScene<MineralSingle>().size();
    boss->Dead();
    EXPECT_EQ(FindAllInScene<MineralSingle>().size() - before, 40u);
}

TEST_F(MonsterTest, NeighboursShoulderEachOtherAside) {
    const auto left = PlaceStill({10, 8}), right = PlaceStill({10.1f, 8});
    Wait(1);
    EXPECT_GT(right->Position().x - left->Position().x, 1.3f);
    // Once pushed apart the two must drop out of each other's lists as well.
    EXPECT_TRUE(left->nearbyUnits.empty());
}

TEST_F(MonsterTest, FallersAndJumpersLand) {
    const auto faller = Place("Normal", {20, 3});
    faller->thisMonsterEnum = MonsterEnum::FlyingDown;
    faller->flyindDownDir = Axis::down;
    EXPECT_TRUE(Until([&] { return faller->thisMonsterEnum == MonsterEnum::Walking; }, 3));

    const auto jumper = Place("Jumper", {-7.5f, 0});
    jumper->moveSpeed = 0.4f;  // Too slow to get there in one leap.
    EXPECT_TRUE(Until([&] { return jumper->thisMonsterEnum == MonsterEnum::StickToTruck; }, 6));
}

// A zig-zag leg that ended below the lowest flight hovered over its end for ever: out of the weapons' reach, its wave
// never ended.
TEST_F(MonsterTest, AZigZaggerLowOverTheGroundStillComesToTheTruck) {
    for (const Vec2& start : {Vec2(11, 0.3f), Vec2(12, 0.6f), Vec2(-11, 0.3f), Vec2(-12, 0.6f)}) {
        for (const bool left : {false, true}) {
            SCOPED_TRACE(fmt::format("from {},{} leaning {}", start.x, start.y, left ? "left" : "right"));
            const auto zigZagger = Place("BrokenLineMove", start).As<MonsterBrokenLineMove>();
            zigZagger->left = left;
            // Placing the monster may already have given it a target, so a new one is chosen after
            // the lean is set.
            zigZagger->GetTargetPos();
            // Coming 2 inside the range shows that it really closes in and does not hover at the
            // edge.
            EXPECT_TRUE(Until([&] { return zigZagger->distanceToTank < Waves().truckRange - 2; }, 20));
            zigZagger->node->Destroy();
        }
    }
}

TEST_F(MonsterTest, ASplitterBudsOneCleanCopy) {
    const auto splitter = Place("Split", {12, 8}).As<MonsterSplit>();
    TrinketDataManager::instance->durianCount = 1;
    splitter->Hitted(220);
    splitter->Hitted(50);
    Wait(0.3f);
    const auto copy = splitter->monsterSplit;
    // The original has died of the second hit, so the copy is all that is left in the list.
    EXPECT_EQ(Waves().monstersList, MonsterList{copy});
    EXPECT_EQ(copy->lifePercent(), 1);
    // The splitter had just been hit when it budded. The copy must not keep the white flash, share
    // the life bar or carry a second buff display.
    EXPECT_NE(copy->monsterSpriteRenderer->material, copy->monsterMatHittedWhite);
    EXPECT_NE(copy->lifeSlider, splitter->lifeSlider);
    EXPECT_EQ(copy->node->GetAllInChildren<MonsterBuffDisplay>().size(), 1u);
    // The same blow that made the splitter bud must not make its copy bud.
    copy->Hitted(220);
    EXPECT_FALSE(copy->monsterSplit);
}

TEST_F(MonsterTest, ThePhantomShowsItselfToAttack) {
    const auto phantom = Place("Invisible", {5, 3});
    EXPECT_FALSE(phantom->Get<Collider>()->Enabled());
    ASSERT_TRUE(Until([&] { return phantom->thisMonsterEnum == MonsterEnum::Attack; }));
    EXPECT_TRUE(phantom->Get<Collider>()->Enabled());
    EXPECT_EQ(phantom->monsterSpriteRenderer->color, Color::white);
}

TEST_F(MonsterTest, TheDummyIsRebornOncePerDeath) {
    const auto dummy = Place("FloatingDamageTest", {7, 3});
    dummy->Hitted(5000);
    Wait(1);
    // The dummy is already dead, so this blow must not set off a second rebirth.
    dummy->Hitted(5000);
    EXPECT_FALSE(Waves().getCloestMonster({}));
    Wait(5.2f);
    EXPECT_EQ(dummy->Position(), Vec3(7, 3, 0));
    EXPECT_NE(dummy->monsterSpriteRenderer->material, dummy->monsterMatHittedWhite);
    dummy->Hitted(100);
    // A second rebirth would fall within this wait and fill its life again; life below full shows
    // that none came.
    Wait(2);
    EXPECT_TRUE(!dummy->dead && dummy->lifePercent() < 1);
    EXPECT_EQ(Waves().monstersList, MonsterList{dummy});
    EXPECT_EQ(Waves().monsters, MonsterList{dummy});
}

TEST_F(MonsterTest, TargetQueriesRankFilterAndBreakTies) {
    EXPECT_TRUE(Waves().getCloestMonsters({}, 3).empty());
    const auto edge = PlaceStill({10, 0}), beyond = PlaceStill({-10.01f, 0}), sunken = PlaceStill({0, -20});
    EXPECT_EQ(Waves().getCloestMonster({}), edge);
    // Seen from one higher, the edge monster is about 10.05 away. That is out of reach, while
    // exactly 10 was still in.
    EXPECT_FALSE(Waves().getCloestMonster({0, 1, 0}));

    // Right and left are both 5 away, and the tie goes to the one placed first.
    const auto right = PlaceStill({4, 3}), left = PlaceStill({-4, 3}), overhead = PlaceStill({1, 11});
    EXPECT_EQ(Waves().getCloestMonster({}), right);
    EXPECT_EQ(Waves().getCloestGroundMonster({}), edge);
    EXPECT_EQ(Waves().getCloestTopHalfRightAngleMonster({}), overhead);
    // The ranked list has no limit of 10: it takes in the overhead monster at about 11.05 and the
    // sunken one at 20.
    EXPECT_EQ(Waves().getCloestMonsters({}, 9), (MonsterList{right, left, edge, beyond, overhead, sunken}));
    // Ranked by height, 11, 3, 3, 0 and 0, with the sunken one left out.
    EXPECT_EQ(Waves().getTopHeightMonsters(9), (MonsterList{overhead, right, left, edge, beyond}));
    // Here a monster at exactly 10 is outside, unlike in getCloestMonster.
    EXPECT_EQ(Waves().GetMonstersInCircle({}, 10), (MonsterList{right, left}));

    Waves().LineDamage({-20, 3, 0}, Axis::right, 5000);
    EXPECT_EQ(Waves().getCloestMonsters({}, 1), MonsterList{edge});
}

}  // namespace
