/*
 * Finds a relic's counter by its name at run time, so "hammer" changes `hammerCount`. Changes to
 * the counts end in SetData, which keeps the effects in step with them.
 */
#include "game/progression/relics/relic_holder.h"

#include "engine/scene/scene.h"
#include "game/core/named_fields.h"
#include "game/ui_round/relics/relic_display_panel.h"

COMPONENT(RelicHolder, Component, OPERATIONS(SetData, ResetAllCount));

bool RelicHolder::ChangeCount(const std::string& relicName, int change) {
    int* count = FieldOf<int>(*this, relicName + "Count");
    // RelicManager relies on this quiet refusal: it offers each name to all the holders.
    if (!count) return false;
    *count += change;
    SetData();
    return true;
}

void RelicHolder::ResetAllCount() {
    ZeroFields(*this, "Count");
    SetData();
}

void RelicHolder::DisplayRelics() {
    const auto bar = RelicDisplayPanel::instance;
    if (!bar) return;
    ScanFields<int>(*this, "Count",
                    [&](std::string_view name, int count) { bar->DisplaySingleRelic(std::string(name), count); });
}

float RelicHolder::GetValueByString(const std::string& valueName) { return FieldOrZero<float>(*this, valueName); }
