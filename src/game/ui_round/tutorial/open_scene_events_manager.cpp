/*
 * Turns kills, finished waves and collected gold into conversations that each start once, and
 * hands out what follows when they end. Every report updates a counter or a flag and is tested on
 * the spot; std::exchange sets the flag and tells whether it was set before. The starting methods
 * pass the work to DialogueCanvas, while the ending methods give gold, reveal buttons or show
 * hints. The end of the first wave and the gold count meet in digGoldEnough, so either may come
 * first. A small panel at the end leads back to the station.
 */
#include "game/ui_round/tutorial/open_scene_events_manager.h"

#include "engine/ui/text.h"
#include "game/core/audio/bgm_player_manager.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/progression/money/money_manager.h"
#include "game/truck/truck_life.h"
#include "game/ui_hub/focus/controller_select_panel.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/hud/mobile_canvas.h"
#include "game/ui_round/tutorial/tips_data_manager.h"
#include "game/ui_round/tutorial/tutorial_target_button_panel.h"

COMPONENT(OpenSceneEventsManager, Component,
          FIELDS(monsterDeadCount, spawnFirstUpgrade, spawnSecondUpgrade, spawnThirdUpgrade, firstWaveOver,
                 secondWaveOver, getGoldCount, digGoldEnough),
          OPERATIONS(MonsterDead, WaveOver, AddGoldCount, FirstUpgradeDialogueBegin, SecondUpgradeDialogueBegin,
                     ThirdUpgradeDialogueBegin, FirstWaveOver, SecondWaveOver, DigGoldEnough, FirstUpgradeDialogueOver,
                     SecondUpgradeDialogueOver, OpenSceneThirdUpgradeDialogueOver, OpenSceneFirstWaveDialogueOver,
                     OpenSceneSecondWaveDialogueOver, SkipOpenSceneButtonClick, TruckDestroyed));
COMPONENT(OpenSceneGameOverPanel, PanelBase, FIELDS(titleText), OPERATIONS(BackToBaseButtonClick));

namespace {

constexpr float skipDamage = 20;

}  // namespace

void OpenSceneEventsManager::OnStart() {
    // A mobile canvas need not exist. Where it does, it starts with two buttons, and the full set
    // follows the first wave's conversation.
    if (MobileCanvas::instance) MobileCanvas::instance->ShowLeftAndRightButtons();
    BGMPlayerManager::instance->OpenSceneBegin();
}

void OpenSceneEventsManager::MonsterDead() {
    ++monsterDeadCount;
    // The count is tested first, so the flag stays untouched below the mark. Kill 3 sets it and
    // starts the conversation; kill 4 finds it set and does nothing.
    if (monsterDeadCount >= firstUpgradeKills && !std::exchange(spawnFirstUpgrade, true)) FirstUpgradeDialogueBegin();
    if (monsterDeadCount >= secondUpgradeKills && !std::exchange(spawnSecondUpgrade, true))
        SecondUpgradeDialogueBegin();
    if (monsterDeadCount >= thirdUpgradeKills && !std::exchange(spawnThirdUpgrade, true)) ThirdUpgradeDialogueBegin();
}

void OpenSceneEventsManager::WaveOver() {
    // The return keeps the first wave from falling through to the next test, which would start
    // both conversations at once. From the third wave on, nothing happens.
    if (!std::exchange(firstWaveOver, true)) return FirstWaveOver();
    if (!std::exchange(secondWaveOver, true)) SecondWaveOver();
}

void OpenSceneEventsManager::AddGoldCount(int count) {
    getGoldCount += count;
    // Exactly 500 is not enough; 501 is. The flag also tells FirstWaveOver that the gold came
    // early.
    if (getGoldCount > enoughGold && !std::exchange(digGoldEnough, true)) DigGoldEnough();
}

void OpenSceneEventsManager::FirstUpgradeDialogueBegin() { DialogueCanvas::instance->OpenSceneFirstUpgradeBegin(); }

void OpenSceneEventsManager::SecondUpgradeDialogueBegin() { DialogueCanvas::instance->OpenSceneSecondUpgradeBegin(); }

void OpenSceneEventsManager::ThirdUpgradeDialogueBegin() { DialogueCanvas::instance->OpenSceneThirdUpgradeBegin(); }

void OpenSceneEventsManager::FirstWaveOver() {
    DialogueCanvas::instance->OpenSceneFirstWaveOver();
    // Gold brought in before the wave ended has ended the lesson already, and nothing else would end it.
    if (!digGoldEnough) GameManager::instance->EnterTeachingNoMonsterState();
}

void OpenSceneEventsManager::SecondWaveOver() { DialogueCanvas::instance->OpenSceneSecondWaveOver(); }

void OpenSceneEventsManager::DigGoldEnough() { DialogueCanvas::instance->OpenSceneDigEnoughGold(); }

// Shared by the first two upgrade conversations, which differ only in the sum.
void OpenSceneEventsManager::GrantUpgrade(int gold) {
    MoneyManager::instance->AddGold(gold);
    MainCanvas::instance->ShowUpgradeButtonPanel();
    TutorialTargetButtonPanel::instance->ShowUpgradeImage();
}

// Apart from GrantUpgrade, because this one goes on to the choice of a weapon in place of the
// pointer.
void OpenSceneEventsManager::OpenSceneThirdUpgradeDialogueOver() {
    MoneyManager::instance->AddGold(500);
    MainCanvas::instance->ShowUpgradeButtonPanel();
    GameManager::instance->WeaponChooseBegin();
}

void OpenSceneEventsManager::OpenSceneFirstWaveDialogueOver() {
    if (MobileCanvas::instance) MobileCanvas::instance->ShowAllButtons();
    TutorialTargetButtonPanel::instance->ShowGetOffTruckButtonImage();
    // This hint keeps no counter, so it appears in each run of the tutorial, and its end brings
    // the one about digging.
    TipsDataManager::instance->ShowGotOutTruckTip();
}

// Leaves by way of a hit on the truck and not by a change of scene here, so that a skip takes the
// same course as a defeat.
void OpenSceneEventsManager::SkipOpenSceneButtonClick() { TruckLife::instance->Hitted(skipDamage, {}); }

void OpenSceneGameOverPanel::OnStart() {
    titleText->text = LocalisationSystem::Pick("the human elite has been defeated,and humans are at a disadvantage",
                                               "人类精英被击败了，人类陷入劣势");
    SubmitButtons();
}

void OpenSceneGameOverPanel::BackToBaseButtonClick() {
    ControllerSelectPanel::instance->ClearButtons();
    GameManager::instance->BackToSpaceScene();
}
