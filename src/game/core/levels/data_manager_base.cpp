/*
 * Gives the level tables their by-name access and their two sets of levels. Values and prices are
 * computed from the run levels, while the permanent levels are what a scene starts from. Fields
 * are found by matching their names, so a stem's spelling is part of its behaviour.
 * SavedDataManager adds the link to the save record, which holds permanent levels only; run levels
 * must be copied to them first if they are to last.
 */
#include "game/core/levels/data_manager_base.h"

#include "engine/scene/scene.h"
#include "game/core/named_fields.h"
#include "game/core/save/data_persistence_manager.h"

COMPONENT(DataManagerBase, Component,
          OPERATIONS(SetData, UpdateLevel, ResetAllLevels, SaveAllLevelsPermanent, LoadAllLevels));
COMPONENT(SavedDataManager, DataManagerBase);

namespace {

/// Calls visit(runLevel, permanentLevel) for each stem that has both.
void ScanLevelPairs(DataManagerBase& manager, void (*visit)(int&, int&)) {
    ScanFields<int>(manager, "Level", [&](std::string_view name, int& level) {
        // A permanent field that turns up in the scan is skipped, as no name ends in
        // "PermanentPermanent". Stems without a permanent level, such as the oil wells', are left
        // untouched.
        if (int* permanent = FieldOf<int>(manager, std::string(name) + "Permanent")) visit(level, *permanent);
    });
}

}  // namespace

void DataManagerBase::OnStart() {
    // Copied before SetData, or the values would still belong to the previous levels.
    PermanentLevelsToTemporaryLevels();
    SetData();
}

float DataManagerBase::GetValueByString(const std::string& valueName) { return FieldOrZero<float>(*this, valueName); }

int DataManagerBase::GetLevelByString(const std::string& valueName) { return FieldOrZero<int>(*this, valueName); }

int DataManagerBase::GetPriceByString(const std::string& valueName) { return FieldOrZero<int>(*this, valueName); }

void DataManagerBase::UpdateLevel(const std::string& valueName) {
    if (int* level = FieldOf<int>(*this, valueName)) {
        ++*level;
        // Virtual, so the derived table recomputes all its stems, not just the one raised.
        SetData();
    }
}

void DataManagerBase::PermanentLevelsToTemporaryLevels() {
    ScanLevelPairs(*this, [](int& level, int& permanent) { level = permanent; });
}

void DataManagerBase::TemporaryLevelsToPermanentLevels() {
    ScanLevelPairs(*this, [](int& level, int& permanent) { permanent = level; });
}

void DataManagerBase::ResetAllLevels() { ZeroFields(*this, "Level"); }

std::vector<std::string> DataManagerBase::AllValueNamesContainString(const std::string& word) {
    return RunLevelNames(Uncapitalized(word));
}

void DataManagerBase::UpgradeAllLevelsWithString(const std::string& word) {
    Log("{}", Uncapitalized(word));
    // The names come from a scan of this same object, so the look-up cannot return null.
    for (const std::string& name : AllValueNamesContainString(word)) ++*FieldOf<int>(*this, name);
}

std::vector<std::string> DataManagerBase::RunLevelNames(std::string_view text) {
    std::vector<std::string> names;
    ScanFields<int>(*this, "Level", [&](std::string_view name, int) {
        // "gunDamageLevelPermanent" contains "Level" as well, so permanent fields have to be
        // filtered out by name.
        if (Contains(name, text) && !Contains(name, "Permanent")) names.emplace_back(name);
    });
    return names;
}

void SavedDataManager::OnCreate() {
    // Paired with Leave in OnDestroy, so that the save system does not keep a table that is gone.
    DataPersistenceManager::Join(this);
    SetData();
}

void SavedDataManager::OnDestroy() { DataPersistenceManager::Leave(this); }

void SavedDataManager::LoadData(const GameData& data) { LoadFields(*this, "LevelPermanent", data.*saveList); }

void SavedDataManager::SaveData(GameData& data) { SaveFields(*this, "LevelPermanent", data.*saveList); }
