// The developers' keys, armed by holding J and K together.

#include "engine/input/input.h"
#include "game/core/camera/main_cam.h"
#include "game/core/flow/game_manager.h"
#include "game/progression/experience/player_experience_manager.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"
#include "game/ui_round/hud/main_canvas.h"

// The keys are tested independently, so several commands can run in one frame. The choice commands
// still pass through BeginPanelChoice and do nothing once the run is over.
void GameManager::ConsoleController() {
    using Input::Down;
    if (Down(Key::F)) RelicChooseBegin(0);
    if (Down(Key::G)) DeviceChooseBegin();
    if (Down(Key::H)) TruckAbilityChooseBegin();
    if (Down(Key::R)) ReloadScene();
    if (Down(Key::U)) WeaponChooseBegin();
    if (Down(Key::I)) TrinketChooseBegin();
    if (Down(Key::M)) ShowOrHideMapPanel();
    if (Down(Key::T) && DialogueCanvas::instance) DialogueCanvas::instance->DialogueBegin();
    // Fast only while O is held: pressing it sets Quad, a time scale of 4, and releasing it sets
    // Normal, whatever the speed was before.
    if (Down(Key::O)) GameSpeedUp();
    if (Input::Up(Key::O)) GameSpeedDown();
    if (Down(Key::L) && PlayerExperienceManager::instance)
        PlayerExperienceManager::instance->AddLevelUpNeedExperience();
    if (Down(Key::B)) GoToGameEndingScene();
    if (Down(Key::V) && MainCam::instance) MainCam::instance->ChangeRenderingMode();
    // K is also half of the arming pair, so arming with K pressed last toggles this panel too.
    if (Down(Key::K) && MainCanvas::instance) MainCanvas::instance->ShowOrHideOptionsPanel();
}
