/*
 * Plays the time crack from end to end: the robot goes through a portal in the rock, meets Pip or
 * Velun in a place of its own, and comes back out. EnterTheCrack finds the room, keeps its portal
 * and notes the wave timer, and LeaveTheCrack compares against these, so it must run second. The
 * touch tests use neither; they set the robot down directly and answer with taps. Pip is met on
 * level 1 and Velun on levels 2 and 4.
 */
#include "engine/render/world_text.h"
#include "game/core/localisation/localisation_system.h"
#include "game/progression/world_objects/story_characters.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/world/rooms/special_room_time_crack.h"
#include "game/world/rooms_test.h"

namespace {

class TimeCrackTest : public RoomsTest {
protected:
    /// Digs to the room's portal by keys, or starts in the hollow around it, and steps in.
    void EnterTheCrack(bool dig = true) {
        room = FindInScene<SpecialRoomTimeCrack>();
        ASSERT_TRUE(room);
        worldPortal = room->portalInTrack;
        const Vec3 above = worldPortal->Position() + Vec3(0, 1.6f, 0);
        if (dig) {
            ASSERT_TRUE(DigTo(above));
        } else {
            MinerRobot::instance->SetPosition(above);
        }
        // Land holds the waves. They are released here so that a timer standing still inside the
        // crack is the room's doing and not the flag's.
        MonsterManager::instance->monsterWaveTimePause = false;
        // Short taps downward, ten at most, stop as soon as the portal has taken the robot.
        for (int tap = 0; tap < 10 && !MinerRobot::instance->enterCave; ++tap) Press(Key::S, 0.2f);
        ASSERT_TRUE(Until([] { return GameManager::instance->minerInSpecialRoom; }, 3));
        EXPECT_FALSE(MainCanvas::instance->node->Active());
        countdown = MonsterManager::instance->monsterSpawnTimer;
    }

    /// Steps back into the room's portal and comes out where the crack was, which then closes for good.
    void LeaveTheCrack() {
        // Stops 1.5 to the right of the portal, so the timer can be read before the robot steps in
        // with the A key.
        ASSERT_TRUE(FlyTo(room->portalInDestination->Position() + Vec3(1.5f, 0, 0)));
        EXPECT_EQ(MonsterManager::instance->monsterSpawnTimer, countdown) << "no wave comes while the robot is away";
        Press(Key::A, 0.6f);
        ASSERT_TRUE(Until([] { return !GameManager::instance->minerInSpecialRoom; }, 3));
        EXPECT_TRUE(MainCanvas::instance->node->Active());
        EXPECT_LT(Distance(RobotAt(), worldPortal->Position()), 0.3f);
        Wait(3.2f);
        EXPECT_FALSE(worldPortal) << "the crack closes behind the robot";
        // The timer counts upward, so a larger value means that it runs again.
        EXPECT_GT(MonsterManager::instance->monsterSpawnTimer, countdown) << "the waves go on";
    }

    // Looks for the flag's name anywhere in the save file and ignores its value.
    bool Saved(std::string_view flag) { return ReadFile("gameData.json").find(flag) != std::string::npos; }

    Ref<SpecialRoomTimeCrack> room;
    Ref<TimeCrackPortal> worldPortal;
    float countdown = 0;
};

TEST_F(TimeCrackTest, PipTalksOnceAndTheMeetingIsSavedAtOnce) {
    // Listening leaves DialogueCanvas active. The default Land switches it off, and Pip speaks
    // through it.
    Land(1, true);
    EnterTheCrack();
    const Ref<BoyStudent> pip = FindInScene<BoyStudent>();
    ASSERT_TRUE(pip && !FindInScene<Velun>());
    ASSERT_TRUE(FlyTo(pip->Position() + Vec3(-1, 0.8f, 0)));
    EXPECT_TRUE(pip->interactionText->Active());
    EXPECT_FALSE(Saved("talkedWithBoyStudent"));

    Press(Key::Space);
    EXPECT_TRUE(DialogueCanvas::instance->dialoguing);
    EXPECT_TRUE(Saved("talkedWithBoyStudent"));
    EXPECT_TRUE(Shows("Pip"));
    Advance();
    Press(Key::Space);
    // Advance has already ended the talk, so a dialogue here could only be a second one.
    EXPECT_FALSE(DialogueCanvas::instance->dialoguing) << "he talks only once";
    LeaveTheCrack();
}

TEST_F(TimeCrackTest, VelunBlessesTheRobotWhenAskedAndTheBlessingIsSavedAtOnce) {
    Land(2);
    EnterTheCrack(false);
    const Ref<Velun> velun = FindInScene<Velun>();
    ASSERT_TRUE(velun && !FindInScene<BoyStudent>());
    ASSERT_TRUE(FlyTo(velun->Position() + Vec3(-1.2f, 0, 0)));
    // Y is pressed before Space on purpose: an answer must do nothing until the blessing has been
    // offered.
    Press(Key::Y);
    EXPECT_FALSE(velun->interectionOver) << "she must be listened to first";

    Press(Key::Space);
    EXPECT_TRUE(velun->blessTitleText->Active());
    Press(Key::Y);
    EXPECT_TRUE(velun->interectionOver);
    EXPECT_EQ(velun->resultText->text, "you got bless");
    EXPECT_TRUE(Saved("gotVelunBless"));
    EXPECT_FALSE(velun->blessTitleText->Active());
    LeaveTheCrack();
}

TEST_F(TimeCrackTest, ARefusalEndsTheMeetingTooInEitherLanguage) {
    Land(4);
    EnterTheCrack(false);
    const Ref<Velun> velun = FindInScene<Velun>();
    ASSERT_TRUE(FlyTo(velun->Position() + Vec3(-1.2f, 0, 0)));
    // Switched after landing and just before the talk, so the reply has to follow the language in
    // force at that moment.
    LocalisationSystem::instance->language = LocalisationSystem::Language::Chinese;
    Press(Key::Space);
    Press(Key::N);
    EXPECT_EQ(velun->resultText->text, "你拒绝了祝福");
    // A refusal sets the same flag as a blessing, and the Y that follows can no longer change the
    // result.
    EXPECT_TRUE(Saved("gotVelunBless"));
    Press(Key::Y);
    EXPECT_EQ(velun->resultText->text, "你拒绝了祝福");
}

/// On a phone there are no keys to answer with: the prompts and Velun's answers take a tap.
/// The robot is put down in the crack and beside the character, since the touch sticks are no keys.
class TouchTimeCrackTest : public TimeCrackTest {
protected:
    // The options are set in the constructor because GoogleTest runs it before SetUp, so they are
    // in place before the game starts.
    TouchTimeCrackTest() {
        options.touch = true;
        options.screenSize = {1080, 2340};
    }

    void Meet(Ref<Component> character) {
        const auto crack = FindInScene<SpecialRoomTimeCrack>();
        // Standing on the portal is enough to be taken in. The wait must come before the next
        // move, which would otherwise carry the robot off the portal too early.
        MinerRobot::instance->SetPosition(crack->portalInTrack->Position());
        ASSERT_TRUE(Until([] { return GameManager::instance->minerInSpecialRoom; }, 3));
        MinerRobot::instance->SetPosition(character->Position() + Vec3(-1, 0.5f, 0));
        Wait(0.5f);
    }
};

TEST_F(TouchTimeCrackTest, VelunIsAnsweredByTaps) {
    Land(2);
    const Ref<Velun> velun = FindInScene<Velun>();
    Meet(velun);
    EXPECT_EQ(velun->interactionText->Get<WorldText>()->text, "Tap here to listen");
    ClickNode("prompt");
    EXPECT_TRUE(velun->showBless);
    EXPECT_TRUE(velun->buttonsText->Find("refuse")->Active());
    ClickNode("keys/refuse");
    EXPECT_TRUE(velun->interectionOver);
    EXPECT_EQ(velun->resultText->text, "you reject bless");
    EXPECT_TRUE(Saved("gotVelunBless"));
}

TEST_F(TouchTimeCrackTest, PipIsSpokenToByATap) {
    Land(1, true);
    const Ref<BoyStudent> pip = FindInScene<BoyStudent>();
    Meet(pip);
    ClickNode("prompt");
    EXPECT_TRUE(DialogueCanvas::instance->dialoguing);
    EXPECT_TRUE(Saved("talkedWithBoyStudent"));
}

}  // namespace
