#include "game/progression/labs/lab_data_manager.h"

#include "engine/scene/scene.h"

#define ODD_STEM_FIELDS(...) __VA_ARGS__,
#define SKIP_STEM(...)

COMPONENT(LabDataManager, SavedDataManager, ORDER(LabDataManager::order),
          FIELDS(LAB_STEMS(SAVED_STEM_FIELDS, ODD_STEM_FIELDS)));

void LabDataManager::OnCreate() {
    if (KeepFirst(instance, this)) SavedDataManager::OnCreate();
}

void LabDataManager::SetData() { LAB_STEMS(COMPUTE_STEM, SKIP_STEM); }

void LabDataManager::LoadData(const GameData& data) {
    ResetAllLevels();  // Two levels in use have no permanent level of their name to replace them.
    SavedDataManager::LoadData(data);
    LoadAllLevels();
    SetData();
}
