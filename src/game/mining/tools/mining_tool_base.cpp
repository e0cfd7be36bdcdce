/*
 * Carries out the parts of a blow that the tools have in common. StrikeNearest gathers tiles
 * around the robot's hit, keeps the nearest and damages them; its result can go to RollShake,
 * which finds their neighbours and may strike those too. Both the search and the sound depend on
 * `hit2D`, which MinerRobot::Dig sets before DigStep.
 */
#include "game/mining/tools/mining_tool_base.h"

#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/audio_object_pool_manager.h"
#include "game/core/levels/data_manager.h"
#include "game/core/pools/pool_managers.h"
#include "game/mining/mining_tool_data_manager.h"
#include "game/mining/robot/miner_robot.h"
#include "game/mining/tools/dig_effects.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/relics/relic_rainbow_manager.h"
#include "game/world/tiles/tile_single.h"

COMPONENT(MiningToolBase, Component, FIELDS(verticalValue, horizontalValue, hit2D, miningShakeChance));

using Tiles = MiningToolBase::Tiles;

void MiningToolBase::LoadData() { miningShakeChance = DataManager::instance->miningShakePowerValue; }

void MiningToolBase::AdvanceCycle(float& diggerTimer, float speed) {
    // Keeps the remainder on wrapping, so no time is lost between cycles: 0.95 plus 0.1 gives
    // 0.05, not 0.
    diggerTimer = glm::fract(diggerTimer + Time::step * speed);
}

Vec3 MiningToolBase::DigEffect(const TileSingle& tile) const {
    const Vec3 robot = MinerRobot::instance->Position(), hit(hit2D.point, 0);
    Node& effect = *ObjectPoolManager::digEffectPool->Take()->node;
    // The flash sits three quarters of the way from a point just above the robot's centre to the
    // hit. It comes from a pool, so its place and direction must be set on every use.
    effect.SetPosition(Lerp(robot + 0.35f * Axis::up, hit, 0.75f));
    effect.SetUp(-Perpendicular(tile.Position() - robot));
    return (tile.Position() + hit) / 2.f;
}

void MiningToolBase::DigCritEffect(Vec3 pos) { Spawn("Effects/digCritEffect", pos)->DestroyAfter(3); }

void MiningToolBase::DigSound(bool crit) const {
    // Tested before the crit, so even a critical blow only clinks on such stone. `hit2D` must hold
    // a tile here.
    if (hit2D.Get<TileSingle>()->Is(TileSingle::TileTypeEnum::Stone) && !MiningToolDataManager::instance->canDigStone) {
        return AudioManager::instance->PlayClip("Audio/Tools/hardRock");
    }
    if (crit) return AudioManager::instance->PlayClip("Audio/DigCrit/digCrit");
    AudioObjectPoolManager::instance->tileDigAudioPool.PlayAt(MinerRobot::instance->Position());
}

bool MiningToolBase::RollCrit() {
    const RelicRainbowManager& relics = *RelicRainbowManager::instance;
    return relics.goldenHoeCount > 0 && Random::Chance(relics.goldenHoeCritChanceValue);
}

Tiles MiningToolBase::GetHitPointAroundTileSingles(Vec2 hit2DPos, Vec2 areaSize) {
    return OverlapBox<TileSingle>(hit2DPos, areaSize);
}

Tiles MiningToolBase::GetCloestTileSinglesFromHitPointAroundTiles(Tiles targetList, int count, Vec3 hittedPos) {
    // Sorts its own copy, so the caller's list keeps its order.
    std::ranges::stable_sort(targetList, {},
                             [&](Ref<TileSingle> tile) { return Distance(tile->Position(), hittedPos); });
    // The clamp allows any count: 12 out of 9 tiles gives 9, and a negative count gives none.
    targetList.resize(std::clamp<int>(count, 0, std::ssize(targetList)));
    return targetList;
}

void MiningToolBase::TargetTileSingleListDigged(const Tiles& tileSingleList, float damage, bool critDig) {
    const RelicManager& relics = *RelicManager::instance;
    for (Ref<TileSingle> tile : tileSingleList) {
        if (!Stands(tile)) continue;
        const Vec2 way = tile->Position() - MinerRobot::instance->Position();
        float dealt = damage;
        // `way` points from the robot to the tile. The gloves need it to be more sideways than
        // vertical and the helmet more upwards than sideways, so a tile never gets both, and one
        // exactly on the diagonal gets neither. With an add value of 0.2, a blow of 5 to the side
        // deals 6.
        if (relics.workingGlovesCount > 0 && std::abs(way.x) > std::abs(way.y))
            dealt *= relics.workingGlovesAddValue + 1;
        if (relics.lifesavingHelmetCount > 0 && way.y > std::abs(way.x)) dealt *= relics.lifesavingHelmetAddValue + 1;
        tile->Digged(dealt, critDig);
    }
}

Tiles MiningToolBase::StrikeNearest(Vec3 centre, int count, float damage, bool crit) const {
    Tiles targets =
        GetCloestTileSinglesFromHitPointAroundTiles(GetHitPointAroundTileSingles(hit2D.point), count, centre);
    TargetTileSingleListDigged(targets, damage * (crit ? 2 : 1), crit);
    return targets;
}

Tiles MiningToolBase::RollShake(const Tiles& targets, float miningDamage) const {
    // Gathered before the roll, because the caller gets the ring even when no shake follows.
    Tiles ring = GetArroundAllTiles(targets);
    if (Random::Chance(miningShakeChance)) ShakeTileList(ring, miningDamage);
    return ring;
}

Tiles MiningToolBase::GetArroundAllTiles(const Tiles& targetTiles) {
    Tiles ring;
    for (Ref<TileSingle> target : targetTiles) {
        // A target need not stand any more: the ring is also found around tiles that the blow has
        // just broken.
        if (!target) continue;
        for (Ref<TileSingle> tile : target->arroundingTiles) {
            if (!Stands(tile)) continue;
            // Leaves out the targets and takes a tile between two targets once, so a shake strikes
            // no tile twice.
            if (!std::ranges::count(ring, tile) && !std::ranges::count(targetTiles, tile)) ring.push_back(tile);
        }
    }
    return ring;
}

void MiningToolBase::ShakeTileList(const Tiles& shakeTileSingleList, float miningDamage) {
    Spawn<MiningShakeEffect>("Prefab/miningShakeEffect", MinerRobot::instance->Position())
        ->SetTargetTileList(shakeTileSingleList);
    for (Ref<TileSingle> tile : shakeTileSingleList) {
        if (tile) DigShakeArroundingTiles(*tile, miningDamage);
    }
}

void MiningToolBase::DigShakeArroundingTiles(TileSingle& tileSingle, float miningDamage) {
    // Goes straight to Digged, so the gloves and the helmet do not raise shake damage: 6 always
    // becomes 3.
    tileSingle.Digged(miningDamage * 0.5f);
}
