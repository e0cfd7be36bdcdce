/*
 * Copies a listener's fields to and from the dictionaries of GameData, using each field's own name
 * as its key. Renaming such a field therefore cuts it off from its saved entry.
 */
#include "game/core/save/data_persistence.h"

#include "engine/scene/component.h"

namespace {

// `visit` must accept both an int and a bool, hence the `auto&` in the bool LoadFields.
template <class Visit>
void ScanIntsAndBools(Component& listener, std::string_view pattern, Visit visit) {
    ScanFields<int>(listener, pattern, visit);
    ScanFields<bool>(listener, pattern, visit);
}

}  // namespace

void LoadFields(Component& listener, std::string_view pattern, const IntDictionary& entries) {
    ScanFields<int>(listener, pattern, [&](std::string_view name, int& value) { value = entries.Get(name); });
}

void LoadFields(Component& listener, std::string_view pattern, const BoolDictionary& entries) {
    ScanIntsAndBools(listener, pattern, [&](std::string_view name, auto& flag) { flag = entries.Get(name); });
}

void SaveFields(Component& listener, std::string_view pattern, IntDictionary& entries) {
    ScanFields<int>(listener, pattern, [&](std::string_view name, int value) { entries.Set(name, value); });
}

void SaveFields(Component& listener, std::string_view pattern, BoolDictionary& entries) {
    // Bools arrive here as 0 or 1. An int field of 2 is stored as false and comes back as 0.
    ScanIntsAndBools(listener, pattern, [&](std::string_view name, int flag) { entries.Set(name, flag == 1); });
}
