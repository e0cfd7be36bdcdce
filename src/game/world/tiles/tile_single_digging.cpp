// How a tile takes damage, breaks and gives up what is in it.

#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_object_pool_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/pools/pool_managers.h"
#include "game/core/presentation/floating_text.h"
#include "game/core/presentation/holders.h"
#include "game/mining/minerals/mineral_in_tile.h"
#include "game/mining/minerals/mineral_single.h"
#include "game/mining/mining_tool_data_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/relics/relic_rainbow_manager.h"
#include "game/world/tiles/texture_manager.h"
#include "game/world/tiles/tile_single.h"
#include "game/world/tiles/tile_single_display.h"
#include "game/world/tiles/tiles_manager.h"

using enum TileSingle::TileTypeEnum;

namespace {

void DropNugget(MineralSingle::MineralType type, Vec3 position) {
    const auto nugget = ObjectPoolManager::mineralSinglePool->TakeAt<MineralSingle>(position);
    // A pooled nugget may still carry the type of its last use, so the type is set before it is
    // drawn.
    nugget->thisMineralType = type;
    nugget->RenderMineral();
}

void DropGold(Vec3 center) {
    DropNugget(MineralSingle::MineralType::Gold, center + Axis::right * Random::Spread(0.3f));
}

void AnnounceExtraDrop(Vec3 position) {
    TextEffect::Show(LocalisationSystem::GetLocalisedValue("extraDrop"), position);
}

}  // namespace

// critDig only changes how the number looks; a critical hit's extra damage must already be in
// damage.
void TileSingle::Digged(float damage, bool critDig) {
    if (destroyed || (Is(Stone) && !MiningToolDataManager::instance->canDigStone)) return;
    const float taken = DamageTaken(damage);
    ShowDamage(taken, critDig);
    life -= taken;
    // The small margin catches rounding left by repeated subtraction, so a tile is not kept alive
    // by a sliver of life.
    if (life <= 0.01f) {
        Break();
    } else {
        tileSingleDisplay->UpdateCracks(life / lifeMax);
        tileSingleDisplay->Shake();
    }
    Spawn("Effects/digHeightLightEffect", Position());
}

// The bonuses multiply: damage 4 with pickaxeTypeB, a heavyHoeAddValue of 0.5 on earth and
// drillTypeC beside two open sides becomes 5, 7.5 and then 15. The open sides are those the
// display found at its last update, so they lag a moment behind a neighbour's break.
float TileSingle::DamageTaken(float damage) const {
    const MinerRobot& robot = *MinerRobot::instance;
    const RelicManager& relics = *RelicManager::instance;
    if (robot.pickaxeTypeB) damage *= 1.25f;
    if (Is(Earth) && relics.heavyHoeCount > 0) damage *= 1 + relics.heavyHoeAddValue;
    if (robot.drillTypeC && tileSingleDisplay->CrossEmptyTileCount() >= 2) damage *= 2;
    return damage;
}

void TileSingle::ShowDamage(float damage, bool critDig) const {
    const Vec3 place = Position() + Random::InSquare(0.25f);
    // Shown at ten times its value, so 1.25 reads 12.5, and not capped by the life that was left.
    SingleNumEffect::Show(FormatNumber(damage * 10, "#.#"), place, critDig ? Color::red : Color::white)
        ->SetSize(critDig ? 1.2f : 0.6f);
}

void TileSingle::Break() {
    // Set before anything is spawned, so further damage or burning that reaches this tile returns
    // at once and Stands already rejects it.
    destroyed = true;
    if (Is(HardMineral)) Spawn("Prefab/mineralSingle_excellent", Position());
    if (Is(Flower)) Spawn("Prefab/flowerTile", Position());
    if (Is(Bomb)) Spawn("Prefab/bombTileExplosion", Position());
    SpawnMinerals();

    ObjectPoolManager::tileDestroyedEffectPool->TakeAt<ParticleSystem>(Position())->color =
        Is(Stone) ? ColorManager::instance->stoneColor
                  : TextureManager::instance->currentGroundAssetPattern->rubbleColor;
    // The nuggets hang on the tile's node, so they go back under the pool's root before
    // DestroyTile is given the tile. The exchange leaves the tile's own list empty before the loop
    // runs.
    for (Ref<MineralInTile> nugget : std::exchange(mineralInTileList, {})) {
        nugget->Get<PoolObject>()->ReleaseFast();
        nugget->node->SetParent(ObjectPoolManager::instance->mineralInTileRoot);
    }
    TilesManager::instance->DestroyTile(this);
    AudioObjectPoolManager::instance->tileDestroyAudioPool.PlayAt(Position());
    if (MinerRobot::instance->drillTypeB) MinerRobot::instance->DrillTypeBSpeedUP();
}

// The lamp doubles before the pickaxe adds its one, so 3 can become 6 and then 7. The count
// matters to gold and diamond alone; earth has its own single chance.
void TileSingle::SpawnMinerals() {
    int count = mineralsCount;
    const RelicRainbowManager& relics = *RelicRainbowManager::instance;
    if (relics.minerLampCount > 0 && Random::Chance(relics.minerLampCritChanceValue)) {
        AnnounceExtraDrop(Position());
        count *= 2;
    }

    if (Is(Earth)) {
        EmptyTileDropMineral();
    } else if (Is(Gold)) {
        if (MinerRobot::instance->pickaxeTypeB && Random::Chance(0.2f)) {
            AnnounceExtraDrop(Position());
            ++count;
        }
        for (int i = 0; i < count; ++i) DropGold(Position());
    } else if (Is(Diamond)) {
        for (int i = 0; i < count; ++i) {
            DropNugget(MineralSingle::MineralType::Diamond, Position() + Random::InSquare(0.5f));
        }
    }
}

void TileSingle::EmptyTileDropMineral() {
    if (Random::Chance(DataManager::instance->miningEmptyTileDropCoinValue)) DropGold(Position());
}
