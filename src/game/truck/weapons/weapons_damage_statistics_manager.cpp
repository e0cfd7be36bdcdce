/*
 * Reaches the per-weapon damage totals by the shared part of their field names and gives those
 * above zero to the meter, while the count from one hand-over decides whether the fight clock runs
 * until the next.
 */
#include "game/truck/weapons/weapons_damage_statistics_manager.h"

#include "engine/scene/scene.h"
#include "game/ui_round/hud/weapons_damage_statistics_panel.h"

#define TOTAL_FIELD(key, ...) key##DamageTotal,

COMPONENT(WeaponsDamageStatisticsManager, Component,
          FIELDS(WEAPON_KINDS(TOTAL_FIELD) updateDamageTimer, activeWeaponCount, fightningTimer),
          OPERATIONS(EmptyAllDamage));

void WeaponsDamageStatisticsManager::ResetDamageData() {
    ScanFields<float>(*this, "DamageTotal", [](std::string_view, float& total) { total = 0; });
    fightningTimer = 0;
}

void WeaponsDamageStatisticsManager::OnFrame() {
    // The count is from the last hand-over, so the clock starts up to about half a second after
    // the first damage.
    fightningTimer = activeWeaponCount > 0 ? fightningTimer + Time::Delta() : 0;
    updateDamageTimer += Time::Delta();
    if (updateDamageTimer <= 0.5f) return;
    updateDamageTimer = 0;
    HandOver();
}

void WeaponsDamageStatisticsManager::HandOver() {
    float best = 1;
    activeWeaponCount = 0;
    ScanFields<float>(*this, "DamageTotal", [&](std::string_view, float total) {
        best = std::max(best, total);
        activeWeaponCount += total > 0;
    });
    const auto meter = WeaponsDamageStatisticsPanel::instance;
    if (!meter) return;
    ScanFields<float>(*this, "DamageTotal", [&](std::string_view name, float total) {
        if (total <= 0) return;
        // The divisor is at least 1, so early rates do not shoot up; the last figure stays below
        // 1, as a best of 90 gives 90 / 100 = 0.9.
        meter->UpdateSingleWeaponDamage(std::string(name), total, total / std::max(fightningTimer, 1.f),
                                        total / (best + 10));
    });
}
