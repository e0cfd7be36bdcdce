#include "game/ui_round/dialogue/dialogue_events.h"

#include "game/core/flow/game_manager.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"

namespace {

struct DialogueEvent {
    std::string_view name;
    void (DialogueCanvas::*fire)();
};

constexpr DialogueEvent events[] = {
    {"weaponDelivery", &DialogueCanvas::WeaponDelivery},
    {"rewardRelicChoose", &DialogueCanvas::RewardRelicChoose},
    {"rewardMiningDeviceChoose", &DialogueCanvas::RewardMiningDeviceChoose},
    {"openSceneDigEnoughGold", &DialogueCanvas::OpenSceneDidEnoughGoldDialogueOver},
    // TODO(tutorial): "openSceneFirstUpgrade", "openSceneSecondUpgrade", "openSceneThirdUpgrade" and
    // "openSceneFirstWaveOver" call OpenSceneEventsManager; "spaceSceneIntroduce" points at the set-sail button.
};

}  // namespace

void FireDialogueEvent(DialogueCanvas& canvas, std::string_view event) {
    const auto found = std::ranges::find(events, event, &DialogueEvent::name);
    if (found != std::end(events)) (canvas.*found->fire)();
}

void DialogueCanvas::WeaponDelivery() { GameManager::instance->WeaponChooseBeginFast(); }

void DialogueCanvas::RewardRelicChoose() { GameManager::instance->RewardRelicChooseBegin(); }

void DialogueCanvas::RewardMiningDeviceChoose() { GameManager::instance->RewardMiningDeviceChooseBegin(); }

void DialogueCanvas::OpenSceneDidEnoughGoldDialogueOver() { GameManager::instance->ExitTeachingNoMonsterState(); }
