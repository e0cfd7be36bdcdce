/*
 * Reads the options when the component is created and writes them when the game quits; until
 * SaveOptions runs, a change lives only in the fields.
 */
#include "game/core/settings/game_options_manager.h"

#include "engine/base/settings.h"
#include "engine/scene/scene.h"

COMPONENT(GameOptionsManager, Component, ORDER(-600),
          FIELDS(showDamageText, showMonsterLifeSliders, controllerInputType, noBGM, showDamageStatistics),
          OPERATIONS(LoadOptions, SaveOptions));

void GameOptionsManager::OnCreate() {
    instance = this;
    LoadOptions();
}

void GameOptionsManager::LoadOptions() {
    const Settings& settings = Service<Settings>();
    // This option and the next pass true as their default, to agree with the field initialisers
    // when nothing is stored yet.
    showDamageText = settings.GetBool("showDamageText", true);
    showMonsterLifeSliders = settings.GetBool("showMonsterLifeSliders", true);
    controllerInputType = settings.GetInt("controllerInputType");
    noBGM = settings.GetBool("noBGM");
    showDamageStatistics = settings.GetBool("showDamageStatistics");
}

void GameOptionsManager::SaveOptions() {
    Settings& settings = Service<Settings>();
    settings.Together([&] {
        // Covers the four bool options under their field names, which must equal the keys in
        // LoadOptions; the int needs its own line.
        ScanFields<bool>(*this, "", [&](std::string_view name, bool on) { settings.SetBool(name, on); });
        settings.SetInt("controllerInputType", controllerInputType);
    });
}
