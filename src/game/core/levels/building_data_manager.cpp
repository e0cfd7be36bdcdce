/*
 * Computes the oil wells' numbers from their run levels and, in the Planet scene, has the wells
 * updated after each recompute.
 */
#include "game/core/levels/building_data_manager.h"

#include "engine/scene/scene.h"
#include "game/core/flow/game_manager.h"
#include "game/progression/buildings/oil_well_manager.h"

COMPONENT(BuildingDataManager, DataManagerBase, ORDER(BuildingDataManager::order), FIELDS(BUILDING_STEMS(STEM_FIELDS)));

void BuildingDataManager::OnCreate() {
    instance = this;
    SetData();
}

void BuildingDataManager::SetData() {
    BUILDING_STEMS(COMPUTE_STEM)
    const auto game = GameManager::instance;
    // Elsewhere, or with no well manager, only the fields change. At level 0 the speed is (0 + 2)
    // * 0.01 + 0.02 = 0.04.
    if (game && game->thisGameScene == GameScene::Planet && OilWellManager::instance)
        OilWellManager::instance->UpdateOilWells();
}
