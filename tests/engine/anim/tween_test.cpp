/*
 * Starts tweens on fresh nodes, steps the time and compares the values halfway and at the end with
 * ones worked out by hand. Beyond plain arrival, the tests cover what happens when tweens meet: a
 * newer one replacing an older, shakes that overlap, owners that are destroyed or cancelled, and
 * thousands running at once. Callbacks that must not run are made to fail the test.
 */
#include "engine/anim/tween.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "support/scene_test.h"

namespace {

using TweenTest = SceneTest;

TEST(Ease, EveryCurveIsContinuousFromZeroToOne) {
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            // Neighbouring points a thousandth apart may differ by 0.02 at most, so a steep curve
            // passes but a jump does not.
            ASSERT_NEAR(Eased(Ease(ease), i / 1000.f), Eased(Ease(ease), (i + 1) / 1000.f), 0.02f) << ease << " " << i;
        }
    }
}

TEST_F(TweenTest, EachKindArrivesExactlyAndThenCalls) {
    // The parent stands at x = 10, so a move in world space and one in local space give different
    // numbers: x goes from 10 to 3 and is at 6.5 halfway.
    const auto node = Build("{SpriteRenderer: , WorldText: }", Build("{position: [10, 0]}"));
    int calls = 0;
    TweenMoveX(node, 3, 0.5f).Eased(Ease::Linear).Then([&] { ++calls; });
    TweenLocalMoveY(node, 2, 0.5f);
    TweenScale(node, 0.3f, 0.5f).Eased(Ease::OutBack);
    // More than a full turn: 450 degrees ends up reading as 90.
    TweenRotate(node, 450, 0.5f);
    // The colour and the fade work on the same field at once, and neither may undo the other: the
    // end is red at half alpha.
    TweenColor(node, Color::red, 0.2f);
    TweenFade(node, 0.5f, 0.5f);
    TweenField(node->Get<WorldText>(), &WorldText::size, 7, 0.5f);
    Pass(0.25f);
    EXPECT_NEAR(node->Position().x, 6.5f, 1e-3f);
    // Without a curve of its own the move has covered three quarters of its way at half time, 2 *
    // 0.75 = 1.5.
    EXPECT_NEAR(node->Position().y, 1.5f, 1e-3f);
    Pass(0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->Position(), Vec3(3, 2, 0));
    EXPECT_EQ(node->LocalScale(), Vec3(0.3f));
    EXPECT_NEAR(node->Angle(), 90, 1e-3f);
    EXPECT_EQ(node->Get<SpriteRenderer>()->color, Color::red.WithAlpha(0.5f));
    EXPECT_EQ(node->Get<WorldText>()->size, 7);
}

TEST_F(TweenTest, OnlyRealTimeRunsInAPause) {
    const auto node = NewNode("n");
    Time::SetScale(0);
    // Due to start at 0.2 and end at 0.3 of real time, so it has not begun at the first check and
    // is over at the second.
    TweenScale(node, 2, 0.1f).RealTime().Delayed(0.2f);
    TweenMoveX(node, 2, 0.1f);
    Pass(0.15f);
    EXPECT_EQ(node->LocalScale().x, 1);
    Pass(0.2f);
    EXPECT_EQ(node->LocalScale().x, 2);
    EXPECT_EQ(node->Position().x, 0);
}

TEST_F(TweenTest, TheNewestWinsFromTheValueItFinds) {
    const auto node = NewNode("n");
    // Being replaced is not arriving, so this callback must stay silent.
    TweenScale(node, 5, 2).Then([] { FAIL(); });
    Pass(0.1f);
    // The new tween starts from this 10, not from where the old one was, and is at 5 halfway.
    node->SetLocalScale(10);
    TweenScale(node, 0, 0.5f).Eased(Ease::Linear);
    Pass(0.25f);
    EXPECT_NEAR(node->LocalScale().x, 5, 1e-3f);
    // Long enough for the old two-second tween to have pulled the scale to 5, had it survived.
    Pass(3);
    EXPECT_EQ(node->LocalScale().x, 0);
}

TEST_F(TweenTest, LoopsRunUntilStoppedDestroyedOrCancelled) {
    const std::function<void(Ref<Node>, Tween)> endings[] = {
        [](Ref<Node>, Tween tween) { tween.Stop(); }, [](Ref<Node> node, Tween) { StopTweens(node); },
        [](Ref<Node> node, Tween) { node->Destroy(); }, [](Ref<Node> node, Tween) { node->CancelPending(); }};
    for (const auto& end : endings) {
        const auto node = NewNode("n");
        float value = 0;
        const Tween tween =
            TweenValue(node, 0, 4, 1, [&](float now) { value = now; }).Eased(Ease::Linear).BackAndForth();
        // An inactive owner does not hold its tween up.
        node->SetActive(false);
        // In the fourth leg, a quarter of the way back down from 4, the value is 3. Any ending
        // that failed to stop it would let it move on in the next half second.
        Pass(3.25f);
        end(node, tween);
        Pass(0.5f);
        EXPECT_NEAR(value, 3, 1e-3f);
        EXPECT_FALSE(tween.Running());
    }
}

TEST_F(TweenTest, AnOwnerDyingWithItsParentOrCancelledEndsItsTweensAndNotLaterOnes) {
    const auto parent = NewNode("p");
    const auto child = Build("{}", parent);
    const Tween doomed = TweenScale(child, 5, 1);
    parent->Destroy();
    // The tween ends at once, before a frame has passed.
    EXPECT_FALSE(doomed.Running());
    Frames(1);
    // The slots of the destroyed are given to new objects, which are neither dying nor cancelled.
    const auto node = NewNode("n");
    const Tween cancelled = TweenScale(node, 5, 1);
    EXPECT_TRUE(cancelled.Running());
    node->CancelPending();
    const Tween after = TweenScale(node, 2, 1).Eased(Ease::Linear);
    EXPECT_FALSE(cancelled.Running());
    EXPECT_TRUE(after.Running());
    Pass(0.5f);
    EXPECT_NEAR(node->LocalScale().x, 1.5f, 1e-3f);
}

TEST_F(TweenTest, OverlappingShakesLeaveNoTraceAndSpareOtherTweens) {
    const auto node = Build("{position: [1, 2], rotation: 30, scale: 0}");
    TweenScale(node, 2, 0.4f);
    float furthest = 0;
    for (int i = 0; i < 5; ++i) {
        // A round starts every 4 frames, about 0.07 seconds, and lasts 0.3, so all five overlap
        // while the scale tween runs beneath them.
        ShakePosition(node, 0.3f, 0.5f, 30);
        ShakeRotation(node, 0.3f, 40, 30);
        ShakeScale(node, 0.3f, 0.5f, 30);
        Frames(4);
        furthest = std::max(furthest, Distance(node->Position(), Vec3(1, 2, 0)));
    }
    Pass(0.4f);
    EXPECT_GT(furthest, 0.1f);
    // Overlapping shakes do not add up beyond the strength of a single one.
    EXPECT_LE(furthest, 0.5f);
    EXPECT_EQ(node->Position(), Vec3(1, 2, 0));
    EXPECT_NEAR(node->Angle(), 30, 1e-3f);
    EXPECT_EQ(node->LocalScale(), Vec3(2));
}

TEST_F(TweenTest, ReplacedTweensStayEndedAmongThoseStillRunning) {
    // More owners than the tweens' bits of owners have places, so that owners share them; every other tween is
    // replaced, and its successor ends while older tweens still run around it.
    std::vector<Ref<Node>> nodes;
    std::vector<Tween> first;
    for (int i = 0; i < 5000; ++i) {
        nodes.push_back(NewNode("n"));
        first.push_back(TweenScale(nodes.back(), 5, 2).Eased(Ease::Linear));
        if (i % 2) first.back().Then([] { FAIL(); });
    }
    Pass(0.1f);
    for (size_t i = 1; i < nodes.size(); i += 2) TweenScale(nodes[i], 0, 0.5f);
    Pass(1);
    for (size_t i = 0; i < nodes.size(); ++i) {
        ASSERT_EQ(first[i].Running(), i % 2 == 0) << i;
        const float scale = nodes[i]->LocalScale().x;
        if (i % 2) {
            ASSERT_EQ(scale, 0) << i;
        } else {
            // After 1.1 of 2 seconds the scale has gone from 1 towards 5 as far as 3.2.
            ASSERT_NEAR(scale, 1 + 4 * 1.1f / 2, 0.1f) << i;
        }
    }
    Pass(2);
    for (size_t i = 0; i < nodes.size(); ++i) ASSERT_EQ(nodes[i]->LocalScale().x, i % 2 ? 0 : 5) << i;
}

}  // namespace
