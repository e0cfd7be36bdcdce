/*
 * Offers three gifts while the game is paused and gives exactly the one pressed first. Each button
 * handler goes through FadeOut, which closes the panel, resumes the game and tells the handler
 * whether its gift may still be given.
 */
#include "game/ui_round/relics/supply_box_opened_options_panel.h"

#include "engine/anim/tween.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/core/flow/game_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/money/money_manager.h"
#include "game/ui_hub/focus/controller_interactive_button.h"
#include "game/ui_hub/focus/controller_select_panel.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/world/level/noise_map_reader.h"

COMPONENT(SupplyBoxOpenedOptionsPanel, PanelBase, FIELDS(getRelicText, getMoneyText, getBluePrintText),
          OPERATIONS(GetRelicButtonClick, GetMoneyButtonClick, GetBluePrintButtonClick));

void SupplyBoxOpenedOptionsPanel::OnEnable() {
    // A panel taken already holds nothing. Shrinking away under the HUD, it is enabled again when a conversation that
    // opened meanwhile gives the HUD back: it would pause the game once more, with nothing left on screen to answer.
    if (!closing) GameManager::instance->GamePause();
    getRelicText->text = LocalisationSystem::Pick("get a relic", "获得一个补给");
    getMoneyText->text = LocalisationSystem::Pick("get some gold and diamond", "获得少量金币");
    getBluePrintText->text = LocalisationSystem::Pick("get a direction of a blue print", "获得一个蓝图的方向");
}

void SupplyBoxOpenedOptionsPanel::GetRelicButtonClick() {
    if (FadeOut()) GameManager::instance->RelicChooseBegin(0);
}

void SupplyBoxOpenedOptionsPanel::GetMoneyButtonClick() {
    if (FadeOut()) MoneyManager::instance->SpawnGoldAndDiamonds(MinerRobot::instance->Position() + Axis::up * 5.f, 20);
}

void SupplyBoxOpenedOptionsPanel::GetBluePrintButtonClick() {
    if (FadeOut()) NoiseMapReader::instance->SpawnBigRoomRemindIconObject();
}

bool SupplyBoxOpenedOptionsPanel::FadeOut() {
    constexpr float seconds = 0.15f;
    // The panel stays for 0.15 seconds while it shrinks. A second press in that time finds
    // `closing` set and gets no gift.
    if (std::exchange(closing, true)) return false;
    ControllerSelectPanel::instance->ClearButtons();
    // The handlers give their gift after this returns, so a pause that the gift brings about is
    // not undone here.
    GameManager::instance->GameUnPause();
    TweenScale(node, 0, seconds).RealTime();
    node->DestroyAfter(seconds);
    // The buttons outlive this call by the length of the shrink, so their controller markers are
    // removed now and not left to go with the node.
    for (auto marker : node->GetAllInChildren<ControllerInteractiveButton>()) marker->Remove();
    MainCanvas::instance->ShowBasePanelsRoot();
    return true;
}
