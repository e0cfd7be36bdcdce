/*
 * Ties small widgets of the round's display to the game's managers. Clicks are passed on to
 * GameManager and MoneyManager, while the experience and give-away panels wait for callers to hand
 * them values and the teleport slider reads its device in each frame. The panels that others call
 * put themselves into a static `instance` in OnCreate, so that has to run before the first call.
 * The speed buttons keep no copy of the speed: they are coloured from GameManager's state.
 */
#include "game/ui_round/hud/small_panels.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/mining/devices/devices_manager.h"
#include "game/mining/devices/passive_devices.h"
#include "game/mining/minerals/miner_robot_bag.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/money/money_manager.h"

COMPONENT(PauseButtonPanel, Component, OPERATIONS(PauseButtonClick));

// Without a mobile platform the whole node is switched off at the start, so the button is not
// there to be clicked.
void PauseButtonPanel::OnStart() { SetActive(GameManager::instance->mobilePlatform); }

void PauseButtonPanel::PauseButtonClick() { GameManager::instance->MenuButtonDown(); }

COMPONENT(GameSpeedPanel, Component, FIELDS(buttons), OPERATIONS(ChangeGameSpeedButtonClick));

// A button's place in the list is compared with the number of the speed state, so `buttons` must
// stand in the order of GameSpeedState. With state 2, the third button turns green and the others
// white.
void GameSpeedPanel::UpdateGameSpeedButtons() {
    const int chosen = int(GameManager::instance->thisGameSpeedState);
    for (int i = 0; i < std::ssize(buttons); ++i) {
        buttons[i]->Get<Image>()->color = i == chosen ? Color::green : Color::white;
    }
}

void GameSpeedPanel::ChangeGameSpeedButtonClick(int speedTime) {
    GameManager& game = *GameManager::instance;
    // Each state's number is the power of two that gives its speed: 4 equals 1 << 2 and so selects
    // state 2. The states must stay numbered without gaps up to EightTimes. A number that matches
    // no power leaves the state as it was.
    for (int doublings = 0; doublings <= int(GameSpeedState::EightTimes); ++doublings) {
        if (speedTime == 1 << doublings) game.thisGameSpeedState = GameSpeedState(doublings);
    }
    // The state is stored even during a pause, but applying it then would set time running again
    // behind the pause.
    if (!game.gamePausing) game.BackToGameSpeed();
    UpdateGameSpeedButtons();
}

COMPONENT(TruckReturnPanel, Component, FIELDS(returnButton), OPERATIONS(TruckReturnButtonClick));

void TruckReturnPanel::TruckReturnButtonClick() {
    // Tested at the click, so the run can't be ended while a monster is left even if the button is
    // still showing.
    if (MonsterManager::instance->thisMonsterState == MonsterManager::MonstersState::AtLeastOneMonster) return;
    GameManager::instance->BackToSpaceButtonClick();
}

void TruckReturnPanel::ShowReturnButton() {
    if (returnButton) returnButton->SetActive(true);
}

void TruckReturnPanel::HideReturnButton() {
    if (returnButton) returnButton->SetActive(false);
}

COMPONENT(PlayerExperiencePanel, Component, FIELDS(playerExperienceSlider, sliderValueText),
          OPERATIONS(UpdateSliderValue, UpdateSliderValueText));

// The first value also brings the slider into view; later calls merely repeat the activation.
void PlayerExperiencePanel::UpdateSliderValue(float value) {
    playerExperienceSlider->SetActive(true);
    playerExperienceSlider->SetValue(value);
}

void PlayerExperiencePanel::UpdateSliderValueText(std::string text) { sliderValueText->text = std::move(text); }

COMPONENT(RobotBagPanel, Component, FIELDS(teleportChargeSlider, showTeleportChaegeSlider));

// The unlock is looked up here and kept in a flag, so OnFrame need not ask the devices manager. A
// device gained later shows its slider only after this has run again. Without a devices manager
// the slider stays hidden.
void RobotBagPanel::OnStart() {
    showTeleportChaegeSlider = DevicesManager::instance && DevicesManager::instance->deviceMineralTeleportUnlocked;
    teleportChargeSlider->SetActive(showTeleportChaegeSlider);
}

void RobotBagPanel::OnFrame() {
    // The unlock flag can be set before the bag or the device exists, so both are checked before
    // the timer is read.
    if (showTeleportChaegeSlider && MinerRobotBag::instance && MineralTeleportDevice::instance)
        teleportChargeSlider->SetValue(MineralTeleportDevice::instance->teleportTimer);
}

COMPONENT(GiveAwayProgressPanel, Component, FIELDS(progressSlider, progressValueText, giveAwayIconImage),
          OPERATIONS(UpdateValue));

void GiveAwayProgressPanel::OnCreate() {
    instance = this;
    // Hides the three parts and not the node, so the panel itself stays active until UpdateValue
    // shows them.
    ShowParts(false);
}

void GiveAwayProgressPanel::UpdateValue(int value, int maxValue) {
    ShowParts(true);
    // The maximum goes first, so that the value is set against its new range and not the one of
    // the previous call. For 3 of 5 the text reads "3/5".
    progressSlider->maxValue = maxValue;
    progressSlider->SetValue(value);
    progressValueText->text = fmt::format("{}/{}", value, maxValue);
}

void GiveAwayProgressPanel::ShowParts(bool shown) {
    progressSlider->SetActive(shown);
    progressValueText->SetActive(shown);
    giveAwayIconImage->SetActive(shown);
}

COMPONENT(AllMonsterDeadPanel, Component, FIELDS(titleText, rewardText));

// The texts are picked at every showing, so a language changed in between takes effect the next
// time.
void AllMonsterDeadPanel::OnEnable() {
    titleText->text = LocalisationSystem::Pick("all monster dead", "所有怪物死亡");
    rewardText->text = LocalisationSystem::Pick("reward + reward", "获得奖励+ \n + 获得奖励");
}

COMPONENT(AddMoneyPanel, Component, OPERATIONS(AddMoney, AddDiamondTemporary));

void AddMoneyPanel::AddMoney(int count) { MoneyManager::instance->AddGold(count); }

void AddMoneyPanel::AddDiamondTemporary(int count) {
    MoneyManager& money = *MoneyManager::instance;
    // The scene decides which of the two diamond counts grows; gold in AddMoney makes no such
    // difference.
    GameManager::instance->thisGameScene == GameScene::Space ? money.AddDiamondInSpace(count) : money.AddDiamond(count);
}
