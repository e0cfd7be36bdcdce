#include "playtest/bot/station.h"
#include <fmt/ranges.h>

#include "engine/base/log.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/core/settings/player_prefs_manager.h"
#include "game/ui_hub/departure/level_select_panel.h"
#include "game/ui_hub/station/space_main_canvas.h"
#include "playtest/bot/hands.h"
#include "playtest/bot/shopping.h"
#include "playtest/bot/sight.h"
#include "playtest/driver.h"

namespace {

constexpr float patience = 30;
constexpr float look = 0.3f;
constexpr float quietFor = 4;  ///< A conversation may follow the story a few seconds later.

Ref<LevelSelectPanel> Map() {
    const auto map = FindInScene<LevelSelectPanel>();
    if (!map) Fail("the star map is not open");
    return map;
}

bool IsConquered(const Slider& slider) { return slider.node->Active() && slider.value >= slider.maxValue; }

const Slider& ProgressOf(const LevelSelectPanel& map, size_t planet) {
    const Ref<Slider> sliders[] = {map.firstPlanetProgressSlider, map.secondPlanetProgressSlider,
                                   map.thirdPlanetProgressSlider, map.fourthPlanetProgressSlider,
                                   map.fifthPlanetProgressSlider};
    return *sliders[planet];
}

/// The furthest planet that is open and not conquered; the last open one if all are.
size_t Choose(const LevelSelectPanel& map) {
    size_t chosen = 0;
    for (size_t i = 0; i < map.levelButtons.size() && i < std::size(planetNames); ++i) {
        if (!map.levelButtons[i]->Enabled()) break;
        chosen = i;
        if (!IsConquered(ProgressOf(map, i))) break;
    }
    return chosen;
}

void PressLaunch(Driver& driver) {
    for (float waited = 0; sight::AtStation(); waited += 0.5f) {
        if (waited > patience) Fail("the launch does not leave the station");
        if (!PressLabel(driver, "Launch")) {
            // The first departure asks for a truck and a tool: the first card of each.
            for (const char* cards : {"cards/wolf", "cards/pickaxe"}) {
                try {
                    driver.ClickNode(cards);
                } catch (const std::runtime_error&) {
                }
            }
        }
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
    if (!driver.Until([] { return sight::InRun() || sight::AtStation(); }, patience)) Fail("the game did not begin");
    if (sight::AtStation()) Settle(driver);
}

void Settle(Driver& driver) {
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
    driver.Wait(3);
    if (SpaceMainCanvas::instance && SpaceMainCanvas::instance->showRoundLootPanel) {
        PressLabel(driver, "Unload");
        driver.Wait(3);
    }
    Settle(driver);
}

int SpendDiamonds(Driver& driver) { return BuyUpgrades(driver, "Upgrades"); }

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
    PressLaunch(driver);
}

std::string PlanetName() {
    const int index = PlayerPrefsManager::StoredLevel();
    return index >= 0 && index < int(std::size(planetNames)) ? planetNames[index] : fmt::format("level {}", index + 1);
}
