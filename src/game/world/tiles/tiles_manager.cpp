/*
 * Handles the opening of a tile: reveals what lies around it, spreads through connected air, and
 * removes and counts the broken tile. DestroyTile leads into ExplorationTile, which for an air
 * tile starts ExplorationAirTile to dig the air tiles next to it after a short delay. The spread
 * follows arroundingTiles, so it crosses into another chunk only where the two are linked.
 */
#include "game/world/tiles/tiles_manager.h"

#include "engine/scene/scene.h"
#include "game/core/levels/run_holders.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/presentation/floating_text.h"
#include "game/core/records/round_data_manager.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/progression/relics/relic_manager.h"
#include "game/world/tiles/ground_tiles_map_manager.h"
#include "game/world/tiles/tile_single.h"

COMPONENT(TilesManager, Component,
          FIELDS(exposedTileSinglesRoot, tilesDestroyedCount, tileSinglePrefab, tilesChunkPrefab, chunkList,
                 currentStandingTilesChunk, currentChunkIndex, showingChunkList, chunksCount),
          OPERATIONS(SpawnChunks, OnShowingChunkListChange));

using enum TileSingle::TileTypeEnum;

void TilesManager::ExplorationTile(Ref<TileSingle> tile) {
    for (Ref<TileSingle> neighbour : tile->arroundingTiles) {
        if (!Stands(neighbour)) continue;
        neighbour->ShowTile();
        neighbour->UpdateTileDisplay();
    }
    if (tile->Is(Air)) Run(ExplorationAirTile(tile->arroundingTiles));
}

// Takes the ring by value, because the tile it came from may be destroyed during the wait.
Routine TilesManager::ExplorationAirTile(std::vector<Ref<TileSingle>> ring) {
    co_await Seconds(0.1f);
    for (Ref<TileSingle> tile : ring) {
        // Checked after the wait, as a tile may have broken meanwhile. The exchange lets only the
        // first of several overlapping rings dig a given tile.
        if (Stands(tile) && tile->Is(Air) && !std::exchange(tile->showingAir, true)) tile->Digged(10);
    }
}

void TilesManager::DestroyTile(Ref<TileSingle> tile) {
    const float coinResearch = LabsDataTemporary::instance->planetResearchTileDropCoinChance;
    if (coinResearch > 0 && Random::Value() * 0.1f < coinResearch) TileDestroyedDropCoin(tile->Position());
    // Comes before the node is destroyed, since it reads the tile's type and neighbours.
    ExplorationTile(tile);
    if (!tile->IsStripTile()) GroundTilesMapManager::instance->DestroyTilePos(tile->globalXYPos);
    tile->node->Destroy();
    RoundDataManager::instance->SetTilesDestroyedCount(++tilesDestroyedCount);
    if (RelicManager::instance->bestEmployeeAwardCount > 0) RelicManager::instance->UpdateBestEmployeeValueFixed();
}

void TilesManager::TileDestroyedDropCoin(Vec3 position) {
    const auto nugget = Spawn<MineralSingle>("Prefab/mineralSingle", position);
    nugget->thisMineralType = MineralSingle::MineralType::Gold;
    nugget->RenderMineral();
    TextEffect::Show(LocalisationSystem::GetLocalisedValue("extraDrop"), position);
}
