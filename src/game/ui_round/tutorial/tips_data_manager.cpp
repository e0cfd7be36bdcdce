/*
 * Decides which hint appears when, and remembers in saved counters which ones have had their turn.
 * The game calls a method per occasion; it checks the hints that must come before, uses up its own
 * counter through FirstTime, and sends a text to the effect canvas. The texts come from loaded
 * assets, or for the station from the constants below. A card may carry the name of another method
 * here, which it calls as it fades, and so the hints form chains.
 */
#include "game/ui_round/tutorial/tips_data_manager.h"

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/core/data/tip_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/platform/platform_manager.h"
#include "game/ui_hub/library/blue_print_and_unlock_panel.h"
#include "game/ui_hub/station/space_main_canvas.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"
#include "game/ui_round/effects/effect_canvas.h"
#include "game/ui_round/story_text_panel.h"
#include "game/ui_round/tutorial/tip_container.h"
#include "game/ui_round/tutorial/tutorial_target_button_panel.h"

// Before the save manager hands out the slot, so that it finds this one.
COMPONENT(TipsDataManager, Component,
          FIELDS(skipLandTime, backToTruckTime, landCompletedTime, truckMoveTime, shipLunchTime,
                 skipAnimationInSpaceTime, bluePrintPanelDescriptionTime, upgradePanelDescriptionTime,
                 readyForLunchTime, allTipDataSOs),
          OPERATIONS(ResetData, ShowSkipLandTip, ShowSkipLandTipDelay, ShowLandCompletedTip, ShowBackToTruckTip,
                     ShowTruckMoveTip, ShowShipLunchTip, LandingOver, ShowSkipAnimationInSpace,
                     ShowBluePrintPanelDescriptionTip, ShowUpgradePanelDescriptionTip, ShowReadyForLunchTip,
                     ShowGotOutTruckTip, ShowDigMoveKeys, EnterHub));

namespace {

// Tells LoadFields and SaveFields which fields to keep: the counters' names end in it, and that of
// the asset list does not.
constexpr std::string_view counterWord = "Time";
constexpr float skipLandDelay = 0.2f, hubHintDelay = 0.5f;

// The station's own hints.
constexpr auto bluePrintPanelText =
    "Every weapon, lab and technology you have unlocked is on the blueprint panel to "
    "the left: choose what to take along and what to research.";
constexpr auto bluePrintPanelTextCH =
    "左边的蓝图界面显示游戏中解锁的所有武器，实验室，和科技,你可以选择合适的进行装备和研究";
constexpr auto upgradePanelText =
    "Upgrades shows every upgrade in detail. Aboard the station you buy them with diamonds, and they last.";
constexpr auto upgradePanelTextCH = "右边的升级界面详细显示了每项内容的细节，你可以在太空飞船中使用钻石来进行升级";
constexpr auto readyForLunchText = "When you are ready, press Set sail in the lower right corner. Good luck!";
constexpr auto readyForLunchTextCH = "当你准备好了，就可以点击右下角的启航按钮出发了，祝你好运";

Ref<TipContainer> ShowTip(const std::string& text, std::string_view skipKey = {}, std::string_view next = {},
                          Ref<Node> highlight = {}) {
    // Null where there is no effect canvas, so a caller that keeps the card must test it before
    // use.
    const auto canvas = EffectCanvas::instance;
    return canvas ? canvas->ShowTipMidDown(text, skipKey, next, highlight) : nullptr;
}

/// Nothing else holds the screen: no story card, conversation or pause.
bool HubIsFree() {
    // Without a dialogue canvas nobody can be talking, so its absence counts as free.
    const bool talking = DialogueCanvas::instance && DialogueCanvas::instance->dialoguing;
    return !talking && !GameManager::instance->gamePausing && !FindInScene<StoryTextPanel>();
}

}  // namespace

void TipsDataManager::OnCreate() {
    // A later copy stops here and loads nothing; the counters and texts of the first one stay in
    // use.
    if (!KeepFirst(instance, this)) return;
    allTipDataSOs = LoadAll<TipDataSO>("TipContent");
}

void TipsDataManager::LoadData(const GameData& data) { LoadFields(*this, counterWord, data.tipsShowTimeList); }

void TipsDataManager::SaveData(GameData& data) { SaveFields(*this, counterWord, data.tipsShowTimeList); }

// Loads a blank GameData, so a reset takes the same path as a save without hints.
void TipsDataManager::ResetData() { LoadData({}); }

// Asks and marks in one step: a counter of 0 becomes 1 and gives true, and later calls give false.
// In a condition it belongs last, or a hint that another test holds back would be used up unseen.
bool TipsDataManager::FirstTime(int& counter) {
    if (counter > 0) return false;
    ++counter;
    return true;
}

void TipsDataManager::ShowSkipLandTip() { After(skipLandDelay, &TipsDataManager::ShowSkipLandTipDelay); }

void TipsDataManager::ShowSkipLandTipDelay() {
    // The counter is used up even if the landing has been skipped by now, so the hint is not
    // offered at the next one.
    if (!FirstTime(skipLandTime)) return;
    // One who skipped already knows how.
    if (GameManager::instance->thisGameState == GameState::Landing)
        skipLandCard = ShowTip(GetTipStringByName("skipLandingAnimation"), "space");
}

void TipsDataManager::LandingOver() {
    // Takes the hint away if the player let the landing run to its end. A card already fading
    // ignores the call.
    if (skipLandCard) skipLandCard->FadeOut();
}

// Shows nothing itself; it sets the mark that ShowBackToTruckTip waits for.
void TipsDataManager::ShowLandCompletedTip() {
    if (landCompletedTime <= 0) ++landCompletedTime;
}

void TipsDataManager::ShowBackToTruckTip() {
    // A call before the landing mark is set leaves this counter at 0, so the hint can still come
    // later.
    if (landCompletedTime > 0 && FirstTime(backToTruckTime)) ShowTip(GetTipStringByName("backToTruck"), "space");
}

void TipsDataManager::ShowTruckMoveTip() {
    // Waits for the hint before it, which keeps the order of landing, return and driving across
    // saves.
    if (backToTruckTime > 0 && FirstTime(truckMoveTime)) ShowTip(GetTipStringByName("moveTruck"), "wasd");
}

void TipsDataManager::ShowShipLunchTip() {
    // The scene is tested first, so that a call from elsewhere does not use up the hint.
    if (GameManager::instance->thisGameScene != GameScene::Planet || !FirstTime(shipLunchTime)) return;
    ShowTip(GetTipStringByName("returnToBase"));
    if (const auto pointer = TutorialTargetButtonPanel::instance) pointer->ShowLunchButtonImage();
}

void TipsDataManager::ShowSkipAnimationInSpace() {
    if (skipAnimationInSpaceTime <= 0) ++skipAnimationInSpaceTime;
}

void TipsDataManager::ShowBluePrintPanelDescriptionTip() {
    // First of the station's chain, followed by the upgrades and the farewell. The chain ends
    // early at a hint that has been shown before.
    if (!FirstTime(bluePrintPanelDescriptionTime)) return;
    Ref<Node> blueprints;
    if (const auto panel = BluePrintAndUnlockPanel::instance) blueprints = panel->node;
    ShowTip(LocalisationSystem::Pick(bluePrintPanelText, bluePrintPanelTextCH), "none",
            "ShowUpgradePanelDescriptionTip", blueprints);
}

void TipsDataManager::ShowUpgradePanelDescriptionTip() {
    if (!FirstTime(upgradePanelDescriptionTime)) return;
    // The upgrades wait behind their button until it is pressed.
    Ref<Node> upgrades;
    // Both the station's canvas and its button panel may be absent; the highlight then stays null.
    if (const auto hub = SpaceMainCanvas::instance; hub && hub->buttonsPanel)
        upgrades = hub->buttonsPanel->Find("upgrade");
    ShowTip(LocalisationSystem::Pick(upgradePanelText, upgradePanelTextCH), {}, "ShowReadyForLunchTip", upgrades);
}

void TipsDataManager::ShowReadyForLunchTip() {
    if (FirstTime(readyForLunchTime)) ShowTip(LocalisationSystem::Pick(readyForLunchText, readyForLunchTextCH));
}

// Unlike the station's hints it asks no counter, so it shows whenever the tutorial calls for it.
void TipsDataManager::ShowGotOutTruckTip() { ShowTip(GetTipStringByName("getOutTruck"), {}, "ShowDigMoveKeys"); }

void TipsDataManager::ShowDigMoveKeys() { ShowTip(GetTipStringByName("characterDig")); }

void TipsDataManager::EnterHub() {
    // Only read here. The counter rises when the hint is shown, so leaving the station during the
    // wait does not lose it.
    if (upgradePanelDescriptionTime > 0) return;
    // The story of a first visit, and its conversation, come first.
    Run([](Ref<TipsDataManager> self) -> Routine {
        // The manager comes in as a parameter and not as a capture: a coroutine keeps its
        // parameters, while the captures would go with the temporary lambda.
        co_await Seconds(hubHintDelay);
        while (!HubIsFree()) co_await NextFrame();
        // The wait has no time limit and the player may have set off meanwhile, so the scene is
        // checked at its end.
        if (GameManager::instance->thisGameScene == GameScene::Space) self->ShowUpgradePanelDescriptionTip();
    }(this));
}

std::string TipsDataManager::GetTipStringByName(const std::string& tipName) const {
    // Searched from the back, so of two assets with the same name the later one in the list wins.
    const auto found = std::find_if(allTipDataSOs.rbegin(), allTipDataSOs.rend(),
                                    [&](const auto& tip) { return tip->tipName == tipName; });
    // An unknown name gives an empty text and no error, so a misspelt name shows up only as a card
    // without words.
    if (found == allTipDataSOs.rend()) return "";
    const TipDataSO& tip = **found;
    // The platform picks the pair of texts, and the language picks one of the two.
    return PlatformManager::IsMobile() ? LocalisationSystem::Pick(tip.tipContentENMobile, tip.tipContentCHMobile)
                                       : LocalisationSystem::Pick(tip.tipContentEN, tip.tipContentCH);
}
