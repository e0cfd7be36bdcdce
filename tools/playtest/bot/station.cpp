/*
 * Plays the time between runs by pressing labels and buttons as a player would: out of the menu,
 * through the talk, past the unloading of the haul, onto the star map and off to a planet. OpenMap
 * has to come before Depart, which expects the map on screen. The loops add up the seconds they
 * wait and call Fail when patience runs out, and the code after a Fail counts on it not returning.
 */
#include "playtest/bot/station.h"

#include <fmt/ranges.h>

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/core/data/mining_tool_data_so.h"
#include "game/core/data/truck_data_so.h"
#include "game/core/settings/player_prefs_manager.h"
#include "game/ui_hub/departure/level_select_panel.h"
#include "game/ui_hub/departure/mining_tool_select_container.h"
#include "game/ui_hub/departure/truck_select_panel.h"
#include "game/ui_hub/station/space_main_canvas.h"
#include "playtest/bot/hands.h"
#include "playtest/bot/shopping.h"
#include "playtest/bot/sight.h"
#include "playtest/driver.h"

namespace {

// In seconds, counted from the waits of each loop and not from a clock, so the time spent in
// presses comes on top.
constexpr float patience = 30;
constexpr float look = 0.3f;
constexpr float quietFor = 4;  ///< A conversation may follow the story a few seconds later.

Ref<LevelSelectPanel> Map() {
    const auto map = FindInScene<LevelSelectPanel>();
    if (!map) Fail("the star map is not open");
    return map;
}

// A slider that is switched off does not count, whatever value it holds.
bool IsConquered(const Slider& slider) { return slider.node->Active() && slider.value >= slider.maxValue; }

// Takes an index from 0 to 4 and does not check it; callers stay below the number of planetNames,
// which therefore must not outgrow this list.
const Slider& ProgressOf(const LevelSelectPanel& map, size_t planet) {
    const Ref<Slider> sliders[] = {map.firstPlanetProgressSlider, map.secondPlanetProgressSlider,
                                   map.thirdPlanetProgressSlider, map.fourthPlanetProgressSlider,
                                   map.fifthPlanetProgressSlider};
    return *sliders[planet];
}

/// The first planet that is open and not conquered; the last open one if all are.
size_t Choose(const LevelSelectPanel& map) {
    // With planets 0 and 1 conquered and 2 open, the loop stops at 2; if 2 is still locked it
    // stops there too and keeps 1. When not even the first is enabled the answer is still 0, and
    // it is left to the press in Depart to fail.
    size_t chosen = 0;
    for (size_t i = 0; i < map.levelButtons.size() && i < std::size(planetNames); ++i) {
        if (!map.levelButtons[i]->Enabled()) break;
        chosen = i;
        if (!IsConquered(ProgressOf(map, i))) break;
    }
    return chosen;
}

bool PanelOfTheHaul() {
    const auto& canvas = SpaceMainCanvas::instance;
    return canvas && canvas->roundLootPanel && canvas->roundLootPanel->Active();
}

/// A beginner who keeps losing the truck takes the one that lasts longest, then the one with most guns, and leaves
/// the one with less life for last.
constexpr std::string_view trucksLiked[] = {"beast", "threeHands", "wolf", "berserker"};

/// Takes the most liked truck that is unlocked, and the newest mining tool.
void ChooseTruckAndTool(Driver& driver) {
    const auto panel = FindInScene<TruckSelectPanel>();
    // Returns quietly, because PressLaunch calls this on every round and the panel may not be up
    // yet on the first.
    if (!panel || !panel->node->Active()) return;
    for (std::string_view liked : trucksLiked) {
        const auto card = std::ranges::find_if(panel->containerList, [&](Ref<TruckSelectContainer> truck) {
            return truck && truck->truckDataSO->unlocked && truck->truckDataSO->truckName == liked;
        });
        if (card == panel->containerList.end()) continue;
        // A card is pressed only if it changes something. The index may already match while no
        // card is selected yet, so that case needs a press too.
        if (panel->truckIndex != (*card)->truckDataSO->truckIndex || !panel->currentTruckSelectContainer)
            Press(driver, *(*card)->node);
        // Leaves the loop even when no press was needed; going on would swap the truck for a less
        // liked one.
        break;
    }
    Ref<MiningToolSelectContainer> newest;
    for (Ref<MiningToolSelectContainer> tool : panel->miningToolSelectContainerList)
        if (tool && tool->miningToolDataSO->unlocked &&
            (!newest || tool->miningToolDataSO->miningToolIndex > newest->miningToolDataSO->miningToolIndex))
            newest = tool;
    // The newest tool is the unlocked one with the highest index, pressed under the same two
    // conditions as the truck.
    if (newest && (panel->miningToolIndex != newest->miningToolDataSO->miningToolIndex ||
                   !panel->currentMiningToolSelectContainer))
        Press(driver, *newest->node);
    driver.Wait(look);
}

void PressLaunch(Driver& driver) {
    // Leaving the station is the only proof that the launch worked, so truck, tool and button are
    // tried again until the scene changes. Steps of 0.5 up to 30 make 61 rounds at most.
    for (float waited = 0; sight::AtStation(); waited += 0.5f) {
        if (waited > patience) Fail("the launch does not leave the station");
        ChooseTruckAndTool(driver);
        PressLabel(driver, "Launch");
        driver.Wait(0.5f);
    }
}

}  // namespace

void Start(Driver& driver) {
    for (float waited = 0; sight::InMenu(); waited += 1) {
        if (waited > patience)
            Fail("the menu does not start the game; on screen: {}", fmt::join(driver.Texts(), " | "));
        PressLabel(driver, "Start");
        driver.Wait(1);
    }
    // Between menu and game neither scene may be current for a while, so this waits for one of
    // them to arrive.
    if (!driver.Until([] { return sight::InRun() || sight::AtStation(); }, patience)) Fail("the game did not begin");
    if (sight::AtStation()) Settle(driver);
}

void Settle(Driver& driver) {
    // Done only after an unbroken quiet spell: steps of 0.3 need 14 looks in a row to pass 4
    // seconds, and any talk starts the count again. The limit of 90 seconds covers the whole loop,
    // quiet looks included.
    for (float quiet = 0, waited = 0; quiet < quietFor; waited += look) {
        if (waited > 3 * patience) Fail("the station keeps talking");
        if (sight::StoryShown() || sight::Talking()) {
            driver.Press(Key::Return);
            quiet = 0;
        } else {
            quiet += look;
        }
        driver.Wait(look);
    }
}

void Unload(Driver& driver) {
    if (!driver.Until(sight::AtStation, patience)) Fail("the station did not come");
    // Talk is cleared before looking for the haul's panel and again after it is gone, since a
    // conversation may follow either moment.
    Settle(driver);
    // The haul's panel comes once the ship has docked.
    for (float waited = 0; PanelOfTheHaul(); waited += 3) {
        if (waited > patience) Fail("the haul is not unloaded; on screen: {}", fmt::join(driver.Texts(), " | "));
        PressLabel(driver, "Unload");
        driver.Wait(3);
    }
    Settle(driver);
}

// Leaves the map open for Depart and returns how many planets are conquered.
int OpenMap(Driver& driver) {
    if (!PressLabel(driver, "Set sail")) Fail("the station offers no departure");
    driver.Wait(1);
    const auto map = Map();
    int conquered = 0;
    for (size_t i = 0; i < std::size(planetNames); ++i) conquered += IsConquered(ProgressOf(*map, i));
    return conquered;
}

void Depart(Driver& driver) {
    const auto map = Map();
    const size_t planet = Choose(*map);
    if (!Press(driver, *map->levelButtons[planet]->node)) Fail("{} cannot be pressed", planetNames[planet]);
    driver.Wait(1);
    // Checks that the press took effect before launching; otherwise the run would go to whichever
    // planet was stored before.
    if (PlayerPrefsManager::StoredLevel() != int(planet))
        Fail("{} was pressed, but {} is chosen", planetNames[planet], PlanetName());
    PressLaunch(driver);
}

std::string PlanetName() {
    const int index = PlayerPrefsManager::StoredLevel();
    if (index == SpaceMainCanvas::timeCrackIndex) return "timeCrack";
    // An index outside the names still gives readable text, counted from one: 7 would become
    // "level 8".
    return index >= 0 && index < int(std::size(planetNames)) ? planetNames[index] : fmt::format("level {}", index + 1);
}
