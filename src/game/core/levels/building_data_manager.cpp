#include "game/core/levels/building_data_manager.h"

#include "engine/scene/scene.h"

COMPONENT(BuildingDataManager, DataManagerBase, ORDER(BuildingDataManager::order), FIELDS(BUILDING_STEMS(STEM_FIELDS)));

void BuildingDataManager::OnCreate() {
    instance = this;
    SetData();
}

void BuildingDataManager::SetData() {
    BUILDING_STEMS(COMPUTE_STEM)
    // TODO(hub): in the Planet scene OilWellManager, if there is one, updates its wells (UpdateOilWells).
}
