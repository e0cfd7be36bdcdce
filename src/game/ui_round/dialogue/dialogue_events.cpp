#include "game/ui_round/dialogue/dialogue_events.h"

#include "game/core/flow/game_manager.h"
#include "game/ui_round/tutorial/open_scene_events_manager.h"
#include "game/ui_round/tutorial/tutorial_target_button_panel.h"

namespace {

/// The tutorial's own events reach its script, which only the tutorial scene holds.
template <void (OpenSceneEventsManager::*step)()>
void Tutorial() {
    if (const auto script = OpenSceneEventsManager::instance) (*script.*step)();
}

struct DialogueEvent {
    std::string_view name;
    void (*fire)();
};

constexpr DialogueEvent events[] = {
    {"weaponDelivery", [] { GameManager::instance->WeaponChooseBeginFast(); }},
    {"rewardRelicChoose", [] { GameManager::instance->RewardRelicChooseBegin(); }},
    {"rewardMiningDeviceChoose", [] { GameManager::instance->RewardMiningDeviceChooseBegin(); }},
    {"spaceSceneIntroduce",
     [] {
         if (auto pointer = TutorialTargetButtonPanel::instance) pointer->ShowSpaceSetSailLunchButtonImage();
     }},
    {"openSceneFirstUpgrade", Tutorial<&OpenSceneEventsManager::FirstUpgradeDialogueOver>},
    {"openSceneSecondUpgrade", Tutorial<&OpenSceneEventsManager::SecondUpgradeDialogueOver>},
    {"openSceneThirdUpgrade", Tutorial<&OpenSceneEventsManager::OpenSceneThirdUpgradeDialogueOver>},
    // Only the lesson in digging ends here: gold that came in before it began leaves the run as it is.
    {"openSceneDigEnoughGold",
     [] {
         GameManager& game = *GameManager::instance;
         if (game.thisGameState == GameState::TeachingNoMonster) game.ExitTeachingNoMonsterState();
     }},
    {"openSceneSecondWaveDialogueOver", Tutorial<&OpenSceneEventsManager::OpenSceneSecondWaveDialogueOver>},
    {"openSceneFirstWaveOver", Tutorial<&OpenSceneEventsManager::OpenSceneFirstWaveDialogueOver>},
};

}  // namespace

void FireDialogueEvent(std::string_view event) {
    const auto found = std::ranges::find(events, event, &DialogueEvent::name);
    if (found != std::end(events)) found->fire();
}
