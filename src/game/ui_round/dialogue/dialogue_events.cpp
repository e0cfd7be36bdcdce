#include "game/ui_round/dialogue/dialogue_events.h"

#include "game/core/flow/game_manager.h"

namespace {

struct DialogueEvent {
    std::string_view name;
    void (*fire)();
};

constexpr DialogueEvent events[] = {
    {"weaponDelivery", [] { GameManager::instance->WeaponChooseBeginFast(); }},
    {"rewardRelicChoose", [] { GameManager::instance->RewardRelicChooseBegin(); }},
    {"rewardMiningDeviceChoose", [] { GameManager::instance->RewardMiningDeviceChooseBegin(); }},
    {"openSceneDigEnoughGold", [] { GameManager::instance->ExitTeachingNoMonsterState(); }},
    // TODO(tutorial): "openSceneFirstUpgrade", "openSceneSecondUpgrade", "openSceneThirdUpgrade" and
    // "openSceneFirstWaveOver" call OpenSceneEventsManager; "spaceSceneIntroduce" points at the set-sail button.
};

}  // namespace

void FireDialogueEvent(std::string_view event) {
    const auto found = std::ranges::find(events, event, &DialogueEvent::name);
    if (found != std::end(events)) found->fire();
}
