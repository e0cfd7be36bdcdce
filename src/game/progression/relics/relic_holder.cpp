#include "game/progression/relics/relic_holder.h"

#include "engine/scene/scene.h"
#include "game/core/named_fields.h"

COMPONENT(RelicHolder, Component, OPERATIONS(SetData, ResetAllCount));

bool RelicHolder::ChangeCount(const std::string& relicName, int change) {
    int* count = FieldOf<int>(*this, relicName + "Count");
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
    // TODO(finds): RelicDisplayPanel shows each "Count" field, in order (DisplaySingleRelic with its name and value).
}

float RelicHolder::GetValueByString(const std::string& valueName) { return FieldOrZero<float>(*this, valueName); }
