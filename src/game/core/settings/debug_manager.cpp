/*
 * Copies the developers' switches between the component's bool fields and the settings, walking
 * the fields by name instead of spelling out each one. Enabling the component loads them and
 * disabling it saves them; in between, ChangeValue alters only the field in memory.
 */
#include "game/core/settings/debug_manager.h"

#include "engine/base/settings.h"
#include "engine/scene/scene.h"
#include "game/ui_hub/developer/debug_canvas.h"

COMPONENT(DebugManager, Component, ORDER(-600),
          FIELDS(skipSpawnMonsterWaitingTime, newWaveTruckStoreFullLife, noMonsters, noWeapons, monsterTimeCanBack,
                 truckInvincible, unLimitedMoney, monsterOneHitDead, superDig, superUpgrade, showDebugFunctions,
                 unLimitedRefresh, relicTest, skipWaveMapCanvas, bossNoSmallMonster),
          OPERATIONS(LoadData, SaveData, ResetData, ChangeValue));

void DebugManager::OnStart() {
    const auto canvas = DebugCanvas::instance;
    if (!canvas) return;
    if (!showDebugFunctions) canvas->SetActive(false);
    // Also runs when the canvas has just been hidden.
    canvas->ShowButtons();
}

void DebugManager::LoadData() {
    ScanFields<bool>(*this, "", [](std::string_view name, bool& on) { on = Service<Settings>().GetBool(name); });
    // Replaces what the scan has just read, so a stored false does not survive a load.
    skipWaveMapCanvas = true;
}

void DebugManager::SaveData() {
    Settings& settings = Service<Settings>();
    settings.Together(
        [&] { ScanFields<bool>(*this, "", [&](std::string_view name, bool on) { settings.SetBool(name, on); }); });
}

void DebugManager::ResetData() {
    ScanFields<bool>(*this, "", [](std::string_view, bool& on) { on = false; });
    // Has to come between the scan, which clears this switch too, and SaveData, which then stores
    // it as true.
    skipWaveMapCanvas = true;
    SaveData();
}

void DebugManager::ChangeValue(const std::string& name, bool value) {
    if (bool* on = FieldOf<bool>(*this, name)) *on = value;
}
