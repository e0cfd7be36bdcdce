/*
 * Builds small nodes from YAML, lets time pass and compares what the animator did with values
 * worked out by hand. The tests cover tracks that drive properties, events fired from clips, the
 * choice of clip by parameters and triggers, and the errors that faulty clips raise. The last one
 * checks the simple decorations that move a node without clips.
 */
#include "engine/anim/animator.h"

#include "engine/render/sprite_renderer.h"
#include "support/scene_test.h"

namespace {

// Gives clips something to act on: tracks drive level, and events call Say, whose words pile up in
// the order they were fired. Both are reached by the names registered below.
class ClipListener : public Component {
public:
    std::string heard;
    float level = 0;

    void Say(const std::string& word) { heard += word; }
};
COMPONENT(ClipListener, Component, FIELDS(level), OPERATIONS(Say));

using AnimatorTest = SceneTest;

TEST_F(AnimatorTest, TracksDriveTheirPropertiesAndLetGoOfThem) {
    const auto node = Build(R"(
        ClipListener: {level: 1}
        Animator:
          clips:
            rest: {}
            wave:
              when: waving
              tracks:
                level: [0, 8]
                arm:position: [[0, 0], [2, 4]]
                arm:angle: {0: 0, 0.5: 60, 1: 0}
                arm:color: ["#000000", "#ff0000"]
                arm:sprite: [fx/chip1, fx/chip2, fx/chip3]
                arm:SpriteRenderer.flipX: true
                lamp:active: {0: false, 0.4: true}
        children:
          - {name: arm, position: [7, 7], SpriteRenderer: {sprite: fx/star}}
          - {name: lamp, active: false})");
    const auto arm = node->GetInChildren<SpriteRenderer>();
    node->Get<Animator>()->Set("waving", true);
    // Half a second is the middle of the clip: level is halfway from 0 to 8, the second of three
    // sprites is showing, and the lamp has been on since 0.4.
    Pass(0.5f);
    EXPECT_NEAR(node->Get<ClipListener>()->level, 4, 1e-3f);
    EXPECT_NEAR(Distance(arm->Position(), Vec3(1, 2, 0)), 0, 1e-3f);
    EXPECT_NEAR(arm->node->Angle(), 60, 0.01f);
    EXPECT_NEAR(arm->color.r, 0.5f, 1e-3f);
    EXPECT_EQ(arm->sprite, Load<Sprite>("fx/chip2"));
    EXPECT_TRUE(arm->flipX && node->Find("lamp")->Active());

    node->Get<Animator>()->Set("waving", false);
    Frames();
    // Everything returns to what it was before the clip, such as level 1 and position (7, 7), not
    // to zero or the clip's first key.
    EXPECT_EQ(node->Get<ClipListener>()->level, 1);
    EXPECT_EQ(arm->Position(), Vec3(7, 7, 0));
    EXPECT_EQ(arm->sprite, Load<Sprite>("fx/star"));
    EXPECT_FALSE(arm->flipX || node->Find("lamp")->Active());
}

TEST_F(AnimatorTest, EveryEventFiresInOrderHoweverManyLoopsAFrameCrosses) {
    const auto node = Build(R"(
        ClipListener:
        Animator: {clips: {run: {speed: pace, events: {0.5: Say b, 0: Say a, 1: [Say c, Say d]}}}})");
    std::string& heard = node->Get<ClipListener>()->heard;
    // At sixty frames a second this crosses 3.25 loops in one frame: "abcd" three times, then the
    // "a" at the start of the fourth.
    node->Get<Animator>()->Set("pace", 60 * 3.25f);
    Frames();
    EXPECT_EQ(std::exchange(heard, ""), "abcdabcdabcda");
    // One whole loop backwards from 0.25 meets 0, 1 and then 0.5, and the two events at 1 also
    // come in reverse.
    node->Get<Animator>()->Set("pace", -60);
    Frames();
    EXPECT_EQ(heard, "adcb");
}

TEST_F(AnimatorTest, ParametersTriggersAndNamesChooseTheClip) {
    const auto animator = Build(R"(
        Animator:
          clock: Real
          clips:
            idle: {}
            walk: {when: [moving, not tired]}
            run: {when: [moving, gear > 1]}
            crouch: {on: jump, length: 0.2, then: leap}
            leap: {length: 0.2, then: back}
            faint: {then: hold})")
                              ->Get<Animator>();
    const auto playsAfter = [&](float seconds, std::string_view clip) {
        Pass(seconds);
        return animator->Playing(clip);
    };
    // Game time stands still from here on, so clips advance only because the animator runs on the
    // Real clock.
    Time::SetScale(0);
    animator->Set("moving", true);
    EXPECT_TRUE(playsAfter(0.1f, "walk"));
    animator->Trigger("jump");
    // From here run's conditions hold, yet the triggered crouch and the leap after it play out
    // first, 0.2 seconds each. Then "back" returns to run, although walk's conditions hold as
    // well.
    animator->Set("gear", 2);
    EXPECT_TRUE(playsAfter(0.1f, "crouch"));
    EXPECT_TRUE(playsAfter(0.2f, "leap"));
    EXPECT_TRUE(playsAfter(0.2f, "run"));
    animator->Play("faint");
    EXPECT_TRUE(playsAfter(3, "faint"));
    // Switching the animator off and on drops the held clip, and the parameters choose again.
    animator->SetActive(false);
    animator->SetActive(true);
    EXPECT_TRUE(playsAfter(0.1f, "run"));
}

TEST_F(AnimatorTest, MistakesInClipsAreNamed) {
    // These clips are refused while the node is being built.
    for (const std::string clip :
         {"{then: nowhere}", "{when: a >> 1}", "{events: {3: Say a}}", "{tracks: {x: {1: 0, 0: 1}}}"}) {
        EXPECT_THROW(Build("Animator: {clips: {a: " + clip + "}}"), std::runtime_error) << clip;
    }
    // These can be judged only against the node's components and resources, so building succeeds
    // and each logs exactly one error.
    for (const std::string track : {"'leg:x': 1", "wobble: 1", "x: left", "sprite: fx/nothing"}) {
        Build("{SpriteRenderer: , Animator: {clips: {a: {tracks: {" + track + "}}}}}");
        Frames();
        EXPECT_EQ(TakeErrors().size(), 1u) << track;
    }
}

TEST_F(AnimatorTest, DecorationsMoveATemplate) {
    const auto node = Build(R"(
        position: [0, 5]
        SpriteRenderer:
        Spin: {speed: 40}
        Bob: {offset: [0, 2], phase: 0}
        Pulse: {amount: 0.5, phase: 0}
        Flipbook: {frames: [fx/chip1, fx/chip2, fx/chip3], rate: 18}
        Lifetime: {seconds: 0.5})");
    // Spin has turned 40 * 0.25 = 10 degrees, Bob and Pulse stand at their peak, and the flipbook
    // has passed 4 of its frames, which wraps round to the second of three.
    Pass(0.25f);
    EXPECT_NEAR(node->Angle(), 10, 0.01f);
    EXPECT_NEAR(node->Position().y, 7, 0.01f);
    EXPECT_NEAR(node->LocalScale().x, 1.5f, 0.01f);
    EXPECT_EQ(node->Get<SpriteRenderer>()->sprite, Load<Sprite>("fx/chip2"));
    Pass(0.35f);
    EXPECT_FALSE(node);
}

}  // namespace
