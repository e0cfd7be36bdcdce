/*
 * Gives a tile its type, life and colour, and reveals it once. A generated tile works out its cell
 * from its position in OnStart and takes its type from the generator's point lists, its mineral
 * value or a roll; a strip tile skips that, since its chunk has filled it in. ShowTile starts the
 * tile if need be, then colours it, places its nuggets, adds the collider and paints the minimap.
 * BurnedByShip goes through the same steps for a tile that may turn into ore first. Type, life and
 * showing are shared by these steps, so their order matters.
 */
#include "game/world/tiles/tile_single.h"

#include "engine/anim/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/pools/pool_managers.h"
#include "game/core/presentation/holders.h"
#include "game/mining/minerals/mineral_in_tile.h"
#include "game/world/level/level_map_data_so.h"
#include "game/world/level/noise_map_reader.h"
#include "game/world/tiles/ground_tiles_map_manager.h"
#include "game/world/tiles/tile_single_display.h"
#include "game/world/tiles/tiles_grid_chunk.h"
#include "game/world/tiles/tiles_grid_chunk_manager.h"
#include "game/world/tiles/tiles_manager.h"

// How a tile comes to be and is revealed. Digging it is in tile_single_digging.cpp.

COMPONENT(TileSingle, Component,
          FIELDS(xPos, yPos, localXPos, localYPos, globalXYPos, tileMineralValue, thisTileTypeEnum, tileSpriteRenderer,
                 arroundingTiles, showing, life, lifeMax, destroyed, earthColor, mineralsCount, currentTilesGridChunk,
                 currentTilesChunk, mineralInTileList, showingAir, isMazeStone, tileSingleDisplay, burned));

using enum TileSingle::TileTypeEnum;

namespace {

/// The nuggets in an ore tile of the earlier underground, which has no level to say.
constexpr int stripMineralsMin = 2, stripMineralsMax = 4;

}  // namespace

void TileSingle::OnCreate() { tileSingleDisplay = Get<TileSingleDisplay>(); }

void TileSingle::OnStart() {
    if (IsStripTile()) return;
    // A tile's centre lies at half units, so adding 0.5 gives its right and top edges: a centre at
    // (3.5, -2.5) becomes xPos 4, yPos -2.
    xPos = RoundToInt(Position().x + 0.5f);
    yPos = RoundToInt(Position().y + 0.5f);
    SetTileTypeByMineralValue();
}

void TileSingle::SetTileTypeByMineralValue() {
    // Columns count from the world's left edge and rows downwards from 0: with a worldWidth of
    // 200, xPos -99 is column 0 and xPos 4 is column 103, and yPos -2 is row 2.
    globalXYPos = Vec2(xPos + NoiseMapReader::instance->worldWidth / 2 - 1, -yPos);
    thisTileTypeEnum = TypeOfCell();
    FixTileLife();
}

TileSingle::TileTypeEnum TileSingle::TypeOfCell() const {
    const NoiseMapReader& map = *NoiseMapReader::instance;
    // Listed points win over the mineral value, so a bomb stays a bomb where the value alone would
    // give stone or air.
    if (std::ranges::count(map.hardMineralPointsList, globalXYPos)) return HardMineral;
    if (std::ranges::count(map.bombPointsList, globalXYPos)) return Bomb;
    if (std::ranges::count(map.flowerPointsList, globalXYPos)) return Flower;
    if (tileMineralValue < TilesGridChunkManager::instance->stoneLayerValue) return Stone;
    if (tileMineralValue > TilesGridChunkManager::instance->airLayerValue) return Air;

    const TilesGridChunk& chunk = *currentTilesGridChunk;
    // One roll serves both ores: with diamond at 0.05 and gold at 0.1, a roll of 0.03 gives
    // Diamond, 0.12 Gold and 0.5 Earth.
    const float roll = Random::Value();
    if (roll < chunk.diamondMineralPercent) return Diamond;
    return roll < chunk.diamondMineralPercent + chunk.goldMineralPercent ? Gold : Earth;
}

void TileSingle::NormalTileBecomeMineralTile() {
    if (!Is(Earth)) return;
    // Stretching the roll to 1.75 leaves about 23 % gold (0.4 / 1.75), 6 % diamond and the rest
    // earth.
    const float roll = 1.75f * Random::Value();
    if (roll < 0.5f) thisTileTypeEnum = roll < 0.4f ? Gold : Diamond;
}

void TileSingle::FixTileLife() {
    if (IsStripTile()) return;
    // The lines below replace life for some types but not lifeMax, so life / lifeMax need not
    // start at 1.
    life = lifeMax = TilesGridChunkManager::instance->GetTileLifeByY(currentTilesGridChunk->Y);
    if (Is(Stone)) life = 30;
    if (Is(HardMineral)) life = 5;
    if (Is(Bomb)) life = 0.5f;
    if (Is(Air) || Is(Flower)) life = 0.1f;
}

void TileSingle::GetEarthColor() { earthColor = ColorManager::instance->GetTileColorByLife(life); }

void TileSingle::RenderTile() {
    FixTileLife();
    GetEarthColor();
    // A hidden tile stops here, so no nuggets are taken from the pool for ore that is still
    // covered.
    if (!showing) {
        tileSpriteRenderer->color = Color::black;
        return;
    }
    const ColorManager& palette = *ColorManager::instance;
    if (Is(Earth)) RenderTileColor(earthColor);
    if (Is(Stone)) RenderTileColor(palette.stoneColor);
    if (Is(Gold)) RenderTileColor(Lerp(earthColor, palette.goldColor, 0.5f));
    if (Is(Diamond)) RenderTileColor(Lerp(earthColor, palette.diamondColor, 0.5f));
    if (Is(Air)) RenderTileColor(Color::yellow);
    RenderMinerals();
}

void TileSingle::RenderTileColor(Color color) {
    const Color shaded = Lerp(color, Color::black, 0.2f * Random::Value());
    TweenColor(tileSpriteRenderer, shaded, Random::Real(0.1f, 0.2f));
}

void TileSingle::RenderMinerals() {
    if (IsStripTile()) {
        mineralsCount = Random::Int(stripMineralsMin, stripMineralsMax + 1);
    } else {
        const LevelMapDataSO& level = *TilesGridChunkManager::instance->currentLevelMapDataSO;
        // Rounding gives the two ends half the weight of the values between: bounds of 1 and 3
        // give 1, 2 and 3 in the ratio 1:2:1.
        mineralsCount = RoundToInt(Random::Real(level.mineralTileCountMin, level.mineralTileCountMax));
    }
    mineralInTileList.clear();
    if (!Is(Gold) && !Is(Diamond)) return;

    // The nuggets are spaced evenly on a circle of radius 0.3, starting from one of four
    // diagonals; three starting at 135 degrees sit at 135, 255 and 15 before the jitter.
    const float firstAngle = 45 + 90 * Random::Int(0, 4);
    for (int i = 0; i < mineralsCount; ++i) {
        const Vec3 place = Position() + DirectionOf(firstAngle + 360.f * i / mineralsCount) * 0.3f;
        const auto nugget = ObjectPoolManager::mineralInTilePool->TakeAt<MineralInTile>(place + Random::InSquare(0.2f));
        nugget->node->SetParent(node);
        Is(Gold) ? nugget->ShowGoldMineral() : nugget->ShowDiamondMineral();
        mineralInTileList.push_back(nugget);
    }
}

void TileSingle::ShowTile() {
    if (showing) return;
    node->SetParent(TilesManager::instance->exposedTileSinglesRoot);
    EnsureStarted();  // A tile made beside a hole is revealed before its first frame.
    // Must come before RenderTile, which paints a hidden tile black and returns.
    showing = true;
    RenderTile();
    node->Add<BoxCollider>();
    isMazeStone =
        Is(Stone) && !IsStripTile() && std::ranges::count(NoiseMapReader::instance->mazePointsList, globalXYPos);
    PaintOnMap();
}

// Types not named here leave their pixel as it was.
void TileSingle::PaintOnMap() {
    if (IsStripTile()) return;
    GroundTilesMapManager& map = *GroundTilesMapManager::instance;
    if (Is(Earth)) map.UpdateEarthPos(globalXYPos);
    if (Is(Stone)) map.UpdateStonePos(globalXYPos);
    if (Is(Gold)) map.UpdateGoldenPos(globalXYPos);
    if (Is(Diamond)) map.UpdateDiamondPos(globalXYPos);
}

void TileSingle::BurnedByShip() {
    if (std::exchange(burned, true) || destroyed || Is(Stone)) return;
    const TileTypeEnum before = thisTileTypeEnum;
    NormalTileBecomeMineralTile();
    // Only earth can have changed, and it held no nuggets. A tile that is still hidden gets both
    // steps from ShowTile below.
    if (showing && !Is(before)) {
        RenderMinerals();
        PaintOnMap();
    }
    ShowTile();
    // Set after ShowTile, whose RenderTile would put the full life back.
    life = 0.1f;
    TilesManager::instance->ExplorationTile(this);
    RenderTileColor(Lerp(earthColor, Color::black, 0.45f));
    // The angle is a whole number of quarter turns fixed by position: xPos 2, yPos -1 gives 4 - 3
    // = 1, so 90 degrees.
    Spawn("Prefab/tileCrack", node)->SetLocalAngle(90.f * (xPos * xPos + yPos * (xPos + 1)));
    tileSingleDisplay->Burned();
    UpdateTileDisplay();
}

void TileSingle::AddArroundingTile(Ref<TileSingle> tile) {
    // Callers may pass the empty result of a lookup past the edge.
    if (!tile) return;
    arroundingTiles.push_back(tile);
    UpdateTileDisplay();
}

void TileSingle::UpdateTileDisplay() { tileSingleDisplay->UpdateDisplay(); }
