/*
 * Tests the tutorial scene: its conversations, the lesson in digging, the tips and their cards,
 * and the way out through the skip button. The tests drive the script directly, reporting kills,
 * gold and ended waves to it instead of playing them. They then read the conversation, game state
 * or cards that result. Reports change their meaning with their order, so several tests differ
 * mainly in what is reported first.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data/dialogue_content_so.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/core/save/game_data.h"
#include "game/progression/money/money_manager.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"
#include "game/ui_round/effects/effect_canvas.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/tutorial/open_scene_events_manager.h"
#include "game/ui_round/tutorial/tip_container.h"
#include "game/ui_round/tutorial/tips_data_manager.h"
#include "game/ui_round/tutorial/tutorial_target_button_panel.h"
#include "support/game_test.h"

namespace {

/// The tutorial scene, with its story card gone.
class Tutorial : public GameTest {
protected:
    // The story card does not close at once on a key, so the wait comes before the press.
    void SetUp() override {
        Start("Open");
        Wait(1.5f);
        Press(Key::Return);
    }

    // These look up the instance at each call, so no test holds on to an object of an earlier
    // scene.
    static OpenSceneEventsManager& Script() { return *OpenSceneEventsManager::instance; }
    static DialogueCanvas& Talk() { return *DialogueCanvas::instance; }
    static TipsDataManager& Tips() { return *TipsDataManager::instance; }
    static std::vector<Ref<TipContainer>>& Cards() { return EffectCanvas::instance->tipsContainerList; }

    // The asset name of the running conversation, or an empty string when nobody speaks. The
    // content is read only while a conversation runs.
    static std::string Conversation() {
        return Talk().dialoguing ? std::string(Talk().currentDialogueContentSO->Name()) : "";
    }
    // The first frame lets a conversation that was just triggered begin; without one the loop is
    // skipped. The wait at the end leaves time for what the conversation sets off.
    void ReadToTheEnd() {
        Frames();
        while (Talk().dialoguing) Press(Key::Return);
        Wait(0.5f);
    }
    // Reports kills without any monster, and then runs a frame so that the script can react to the
    // new count.
    void Kill(int count) {
        for (int kill = 0; kill < count; ++kill) Script().MonsterDead();
        Frames();
    }
};

TEST_F(Tutorial, EachUpgradeConversationComesOnceAtItsKill) {
    // The first conversation belongs to the third kill, so two must leave it silent.
    Kill(2);
    EXPECT_EQ(Conversation(), "");
    Kill(1);
    EXPECT_EQ(Conversation(), "openSceneFirstUpgrade");
    ReadToTheEnd();
    // The gold, the button and the pointer; the game waits until the upgrades have been seen.
    EXPECT_EQ(MoneyManager::instance->goldCount, 200);
    EXPECT_TRUE(MainCanvas::instance->upgradeButtonPanel->Active());
    EXPECT_TRUE(TutorialTargetButtonPanel::instance->targetButtonBox->node->Active());
    EXPECT_TRUE(GameManager::instance->gamePausing);
    ClickLabel("Upgrade");
    EXPECT_FALSE(TutorialTargetButtonPanel::instance->targetButtonBox->node->Active());
    EXPECT_TRUE(MainCanvas::instance->showUpgradePanel);
    ClickLabel("Close");

    // The 3 kills above and these 36 make 39, one short of the second conversation.
    Kill(36);
    EXPECT_EQ(Conversation(), "");
    Kill(1);  // From 39 to 40.
    EXPECT_TRUE(Script().spawnSecondUpgrade);
    EXPECT_FALSE(Script().spawnThirdUpgrade);
    EXPECT_EQ(Conversation(), "openSceneSecondUpgrade");
}

TEST_F(Tutorial, GoldBeyondFiveHundredEndsTheLessonInDigging) {
    // The end of the first wave opens the digging lesson, in which no monsters come; the gold is
    // counted against it afterwards.
    Script().WaveOver();
    ReadToTheEnd();
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::TeachingNoMonster);
    Script().AddGoldCount(300);
    // 300 + 200 = 500 is not enough, because the limit must be exceeded. The single piece below
    // makes 501 and ends the lesson.
    Script().AddGoldCount(200);
    Frames();
    EXPECT_FALSE(Script().digGoldEnough);
    Script().AddGoldCount(1);
    Frames();
    EXPECT_EQ(Conversation(), "openSceneDigEnoughGold");
    ReadToTheEnd();
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::Mining);

    // The second end of a wave has a conversation of its own, which starts within the call. The
    // third has none.
    Script().WaveOver();
    EXPECT_EQ(Conversation(), "openSceneSecondWaveOver");
    ReadToTheEnd();
    Script().WaveOver();
    Frames();
    EXPECT_EQ(Conversation(), "");
}

TEST_F(Tutorial, GoldBroughtInBeforeTheFirstWaveEndsLeavesTheWavesRunning) {
    // With more than the needed gold already in, the first end of a wave has no lesson to open and
    // leaves the game state as it was.
    Script().AddGoldCount(600);
    ReadToTheEnd();
    const GameState before = GameManager::instance->thisGameState;
    Script().WaveOver();
    EXPECT_EQ(GameManager::instance->thisGameState, before);
    EXPECT_NE(before, GameState::TeachingNoMonster);
}

TEST_F(Tutorial, TheFirstWaveEndsWithTwoTipsInTurn) {
    Script().WaveOver();
    ReadToTheEnd();
    // The list holds the current tip alone. A tip that is going leaves the list before its node is
    // destroyed, which is why the count in the scene below is higher.
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_EQ(Cards()[0]->GetInChildren<Text>()->text, Tips().GetTipStringByName("getOutTruck"));
    // Space and "Fire1" in the same frame: the second tip comes once.
    Press(std::array{Key::Space, Key::Return});
    Frames();
    ASSERT_EQ(Cards().size(), 1u);
    EXPECT_EQ(Cards()[0]->GetInChildren<Text>()->text, Tips().GetTipStringByName("characterDig"));
    EXPECT_EQ(FindAllInScene<TipContainer>().size(), 2u);  // The first still shrinks.
}

TEST_F(Tutorial, CardsStackAndTheStationsHintsAreShownOnce) {
    EffectCanvas& canvas = *EffectCanvas::instance;
    const auto first = canvas.ShowTipMidDown("one"), second = canvas.ShowTipMidDown("two");
    // The newer card stands 200 units above the older one, so the two do not cover each other.
    EXPECT_FLOAT_EQ(second->node->LocalPosition().y - first->node->LocalPosition().y, 200);

    Tips().ShowBackToTruckTip();  // Not before the first weapon was chosen.
    EXPECT_EQ(Tips().backToTruckTime, 0);
    Tips().ShowLandCompletedTip();
    Tips().ShowBackToTruckTip();
    // The second call must not raise the counter, which also serves as the record that the hint
    // was shown.
    Tips().ShowBackToTruckTip();
    EXPECT_EQ(Tips().backToTruckTime, 1);
    EXPECT_EQ(Cards().size(), 3u);

    GameData saved;
    Tips().SaveData(saved);
    EXPECT_EQ(saved.tipsShowTimeList.Get("landCompletedTime"), 1);
    // Stands for a save that lacks this counter: loading must set it back to 0 and not keep the 1
    // of the running game.
    saved.tipsShowTimeList.Remove("backToTruckTime");
    Tips().LoadData(saved);
    EXPECT_EQ(Tips().landCompletedTime, 1);
    EXPECT_EQ(Tips().backToTruckTime, 0);
}

TEST_F(Tutorial, DesktopPlayersReadTheDesktopTipsInEitherLanguage) {
    const std::string english = Tips().GetTipStringByName("getOutTruck");
    // The field is changed directly, and the next lookup already answers in the new language, so
    // the tip text is chosen at each call.
    LocalisationSystem::instance->language = LocalisationSystem::Language::Chinese;
    const std::string chinese = Tips().GetTipStringByName("getOutTruck");
    EXPECT_NE(chinese.find("S 键"), std::string::npos) << chinese;
    EXPECT_NE(english.find("S or Space"), std::string::npos) << english;
    // An unknown name gives an empty string and no error.
    EXPECT_EQ(Tips().GetTipStringByName("noSuchTip"), "");
}

TEST_F(Tutorial, TheSkipButtonEndsTheTutorialInDefeat) {
    ClickLabel("Skip tutorial");
    EXPECT_EQ(GameManager::instance->thisGameState, GameState::GameOver);
    // The state changes with the click, but the panel follows later, so it gets up to four
    // seconds.
    ASSERT_TRUE(Until([] { return bool(FindInScene<OpenSceneGameOverPanel>()); }, 4));
    Wait(0.5f);
    EXPECT_TRUE(Shows("the human elite has been defeated"));
    ClickLabel("Back to the station");
    ASSERT_TRUE(UntilScene("Space"));
}

TEST_F(GameTest, TheHintToSkipTheLandingComesOnceAndGoesWithTheLanding) {
    // The first round expects the hint and the second does not. Both start the scene afresh, and
    // the save at the end of the round is what carries the memory of the hint across.
    for (const size_t expected : {1u, 0u}) {
        Start("Planet");
        Wait(0.5f);
        ASSERT_EQ(EffectCanvas::instance->tipsContainerList.size(), expected);
        Press(Key::Space);
        ASSERT_TRUE(Until([] { return GameManager::instance->thisGameState == GameState::TankMoving; }, 3));
        EXPECT_TRUE(EffectCanvas::instance->tipsContainerList.empty());
        DataPersistenceManager::SaveSlot();
    }
}

}  // namespace
