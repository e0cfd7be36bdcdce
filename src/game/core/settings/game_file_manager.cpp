/*
 * Takes a player back to the start by having the managers found in the scene reset themselves,
 * then emptying the settings and rereading the options. A manager that is not in the scene is
 * passed over. The settings go last because some resets write to them.
 */
#include "game/core/settings/game_file_manager.h"

#include "engine/base/settings.h"
#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"
#include "game/core/records/open_scene_played_manager.h"
#include "game/core/records/player_round_manager.h"
#include "game/core/settings/debug_manager.h"
#include "game/core/settings/game_options_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/money/money_spent_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/progression/unlocks/planet_progress_manager.h"
#include "game/progression/unlocks/relic_unlock_manager.h"
#include "game/truck/data/weapons_data_fix_manager.h"
#include "game/ui_round/tutorial/tips_data_manager.h"

COMPONENT(GameFileManager, Component, OPERATIONS(ResetGameFile));

namespace {

// The manager's type is deduced from the member function pointer, so a call names it only once.
// Nothing happens when the scene has no such manager.
template <class Manager>
void IfPresent(void (Manager::*reset)()) {
    if (const auto manager = FindInScene<Manager>()) (*manager.*reset)();
}

}  // namespace

void GameFileManager::ResetGameFile() {
    IfPresent(&GameManager::ResetAllLevels);
    IfPresent(&MoneyManager::ResetData);
    IfPresent(&MoneySpentManager::ResetAllValues);
    IfPresent(&BluePrintAndUnlockManager::ResetData);
    IfPresent(&TipsDataManager::ResetData);
    IfPresent(&WeaponsDataFixManager::ResetAllData);
    IfPresent(&PlayerRoundManager::ResetData);
    IfPresent(&PlanetProgressManager::ResetData);
    IfPresent(&RelicUnlockManager::ResetAllData);
    IfPresent(&OpenScenePlayedManager::ResetData);
    IfPresent(&DebugManager::ResetData);
    // Placed after DebugManager::ResetData, which stores its switches, so those entries are wiped
    // as well.
    Service<Settings>().DeleteAll();
    // With the entries gone, LoadOptions falls back to its defaults, such as true for
    // `showDamageText`.
    IfPresent(&GameOptionsManager::LoadOptions);  // Or quitting would store the old options again.
}
