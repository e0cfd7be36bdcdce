/*
 * Carries the game on after a conversation closes, by looking the end event's name up in a
 * constant table of function pointers. FireDialogueEvent passes the canvas to the entry it finds,
 * which calls one of the canvas's own methods, the tutorial's script or the tutorial's button
 * pointer. The canvas methods defined here hand over to GameManager, so its instance must exist by
 * the time an event fires.
 */
#include "game/ui_round/dialogue/dialogue_events.h"

#include "game/core/flow/game_manager.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"
#include "game/ui_round/tutorial/open_scene_events_manager.h"
#include "game/ui_round/tutorial/tutorial_target_button_panel.h"

namespace {

/// The tutorial's own events reach its script, which only the tutorial scene holds.
template <void (OpenSceneEventsManager::*step)()>
void Tutorial(DialogueCanvas&) {
    // Does nothing where no script exists. The step is a template argument, so each one becomes a
    // plain function whose address fits the table.
    if (const auto script = OpenSceneEventsManager::instance) (*script.*step)();
}

/// The canvas's own end events.
template <void (DialogueCanvas::*step)()>
void Canvas(DialogueCanvas& canvas) {
    (canvas.*step)();
}

struct DialogueEvent {
    std::string_view name;
    void (*fire)(DialogueCanvas&);
};

// Keys are matched whole and with their case. They follow no pattern shared with the methods:
// "openSceneDigEnoughGold" leads to OpenSceneDidEnoughGoldDialogueOver, so renaming a method is
// harmless but changing a key cuts off its event.
constexpr DialogueEvent events[] = {
    {"weaponDelivery", Canvas<&DialogueCanvas::WeaponDelivery>},
    {"rewardRelicChoose", Canvas<&DialogueCanvas::RewardRelicChoose>},
    {"rewardMiningDeviceChoose", Canvas<&DialogueCanvas::RewardMiningDeviceChoose>},
    {"openSceneDigEnoughGold", Canvas<&DialogueCanvas::OpenSceneDidEnoughGoldDialogueOver>},
    {"spaceSceneIntroduce",
     [](DialogueCanvas&) {
         // This lambda must stay without captures, or it no longer converts to the function
         // pointer.
         if (auto pointer = TutorialTargetButtonPanel::instance) pointer->ShowSpaceSetSailLunchButtonImage();
     }},
    {"openSceneFirstUpgrade", Tutorial<&OpenSceneEventsManager::FirstUpgradeDialogueOver>},
    {"openSceneSecondUpgrade", Tutorial<&OpenSceneEventsManager::SecondUpgradeDialogueOver>},
    {"openSceneThirdUpgrade", Tutorial<&OpenSceneEventsManager::OpenSceneThirdUpgradeDialogueOver>},
    {"openSceneSecondWaveDialogueOver", Tutorial<&OpenSceneEventsManager::OpenSceneSecondWaveDialogueOver>},
    {"openSceneFirstWaveOver", Tutorial<&OpenSceneEventsManager::OpenSceneFirstWaveDialogueOver>},
};

}  // namespace

void FireDialogueEvent(DialogueCanvas& canvas, std::string_view event) {
    const auto found = std::ranges::find(events, event, &DialogueEvent::name);
    if (found != std::end(events)) found->fire(canvas);
}

void DialogueCanvas::WeaponDelivery() { GameManager::instance->WeaponChooseBeginFast(); }

void DialogueCanvas::RewardRelicChoose() { GameManager::instance->RewardRelicChooseBegin(); }

void DialogueCanvas::RewardMiningDeviceChoose() { GameManager::instance->RewardMiningDeviceChooseBegin(); }

// Only the lesson in digging ends here: gold that came in before it began leaves the run as it is.
void DialogueCanvas::OpenSceneDidEnoughGoldDialogueOver() {
    GameManager& game = *GameManager::instance;
    // The state is read when the conversation ends, not when it began.
    if (game.thisGameState == GameState::TeachingNoMonster) game.ExitTeachingNoMonsterState();
}
