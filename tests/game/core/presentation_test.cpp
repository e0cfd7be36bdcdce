/*
 * Shows pooled effects, lets time pass and checks where they are, whether they are active and what
 * their pools hold.
 */
#include "game/core/pools/pool_managers.h"
#include "game/core/presentation/floating_text.h"
#include "game/core/presentation/life_slider.h"
#include "support/game_test.h"

using Presentation = GameTest;

TEST_F(Presentation, AReturnedItemsTimerAndTweenDoNotReachItsNextUse) {
    Start("Bare");
    const auto number = SingleNumEffect::Show("1", {0, 50, 0}, Color::white);
    Wait(0.8f);
    EXPECT_GT(number->Position().y, 50.5f);
    // Given back at 0.8 seconds, before its own timer has run out.
    number->Get<PoolObject>()->ReleaseFast();

    ASSERT_EQ(SingleNumEffect::Show("2", {}, Color::white), number);
    Wait(0.9f);
    // By now 1.7 seconds have passed since the first showing, so a timer left over from it would
    // have hidden the item.
    EXPECT_TRUE(number->node->Active());
    // A tween left over from the first use would have held it near 50.
    EXPECT_LE(number->Position().y, 1);
    Wait(0.2f);
    EXPECT_FALSE(number->node->Active());
}

TEST_F(Presentation, PoolsEndWithTheirScene) {
    Start("Bare");
    const Ref<ItemPool> pool = ObjectPoolManager::textEffectPool;
    const auto word = TextEffect::Show("word", {});
    LoadScene("Menu");
    ASSERT_TRUE(UntilScene("Menu"));
    // Both references read as empty once their objects have gone with the scene.
    EXPECT_FALSE(pool || word);
    EXPECT_EQ(ObjectPoolManager::textEffectPool->FreeCount(), 0u);
}

TEST_F(Presentation, ALifeBarShowsToughnessAndRemovesItselfWhenEmpty) {
    Start("Bare");
    const std::tuple<float, int, size_t> cases[] = {{50, 0, 6}, {51, 1, 2}, {250, 2, 2}, {1e12f, 7, 25}};
    for (const auto& [life, level, separators] : cases) {
        const auto bar = Spawn<LifeSlider>("Prefab/poolObject/lifeSlider");
        bar->lifeMax = life;
        Wait(0.1f);
        // Life 50 is still level 0 and 51 is level 1; even 1e12 gets no further than level 7 and
        // 25 separators.
        EXPECT_EQ(bar->lifeSliderLevel, level);
        EXPECT_EQ(bar->separatersList.size(), separators);
        // Life below zero counts as empty.
        bar->UpdateLifeSlider(-3);
        Wait(0.6f);
        EXPECT_FALSE(bar);
        // At least as many, since bars of earlier rounds may have left separators in the pool too.
        EXPECT_GE(ObjectPoolManager::lifeSliderSeparaterPool->FreeCount(), separators);
    }
}
