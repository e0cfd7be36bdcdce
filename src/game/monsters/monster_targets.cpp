/*
 * Chooses targets from the `monsters` list and deals area damage. The nearest and highest queries
 * hand a scoring lambda to one of the two Best templates, where the lowest score wins and infinity
 * rules a monster out; the circle and coin queries filter through Those. The queries bounded by
 * `truckRange` depend on LoadData, since that range starts at 0.
 */
#include "engine/base/random.h"
#include "engine/physics/queries.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/truck/abilities/truck_ability_data_manager.h"
#include "game/truck/body/shields.h"
#include "game/truck/miner_truck.h"

namespace {

using MonsterList = MonsterManager::MonsterList;

constexpr float baseRange = 10;
constexpr float unwanted = std::numeric_limits<float>::infinity();

/// The monster with the lowest score; never one whose score is `unwanted`.
template <class Score>
Ref<Monster> Best(const MonsterList& monsters, Score score) {
    Ref<Monster> best;
    float lowest = unwanted;
    for (auto monster : monsters) {
        // Strictly less keeps the first of two equal scores, and the list runs oldest first, so
        // the older wins. An infinite score is never below the starting value, which is how an
        // unwanted monster drops out.
        if (const float scored = score(*monster); scored < lowest && monster->Live()) {
            best = monster;
            lowest = scored;
        }
    }
    return best;
}

/// Up to `count` of the same, lowest first.
template <class Score>
MonsterList Best(const MonsterList& monsters, int count, Score score) {
    // Ranks indices instead of monsters: pairs compare by score and then by index, so equal scores
    // keep the list's order.
    std::vector<std::pair<float, size_t>> ranked;
    ranked.reserve(monsters.size());
    for (size_t i = 0; i < monsters.size(); ++i) {
        if (const float scored = score(*monsters[i]); scored < unwanted && monsters[i]->Live()) {
            ranked.emplace_back(scored, i);
        }
    }
    // A negative count becomes 0 and a large one stops at the number ranked: with 3 ranked and a
    // count of 5, all 3 return.
    const auto cut = ranked.begin() + std::clamp<int>(count, 0, std::ssize(ranked));
    std::ranges::partial_sort(ranked, cut);
    MonsterList best;
    for (auto entry = ranked.begin(); entry != cut; ++entry) best.push_back(monsters[entry->second]);
    return best;
}

template <class Test>
MonsterList Those(const MonsterList& monsters, Test test) {
    MonsterList passed;
    for (auto monster : monsters) {
        // Live() comes first, so getHalfGlobalMonsters tosses its coin for live monsters only.
        if (monster->Live() && test(*monster)) passed.push_back(monster);
    }
    return passed;
}

// The limit is inclusive: with a range of 10, a distance of 10 scores 10 while 10.1 scores
// infinity.
float DistanceWithin(const Monster& monster, Vec3 center, float range) {
    const float distance = Distance(monster.Position(), center);
    return distance <= range ? distance : unwanted;
}

}  // namespace

void MonsterManager::LoadData() {
    // Starting again from the base keeps repeated calls from adding a bonus twice.
    truckRange = baseRange;
    if (RelicManager::instance->radarCount > 0) {
        truckRange += RelicManager::instance->radarAdditionalRangeValue;
        TruckRangeManager::instance->ShowRange();
    }
    if (MinerTruck::instance && MinerTruck::instance->truckSuperVision) {
        truckRange += TruckAbilityDataManager::instance->superVisionRangeCurrentValue;
    }
}

Ref<Monster> MonsterManager::getCloestMonster(Vec3 centerPos) const {
    return Best(monsters, [&](const Monster& monster) { return DistanceWithin(monster, centerPos, truckRange); });
}

Ref<Monster> MonsterManager::getCloestGroundMonster(Vec3 centerPos) const {
    return Best(monsters, [&](const Monster& monster) {
        return monster.Position().y < 2 ? DistanceWithin(monster, centerPos, truckRange) : unwanted;
    });
}

Ref<Monster> MonsterManager::getCloestTopHalfRightAngleMonster(Vec3 centerPos) const {
    return Best(monsters, [&](const Monster& monster) {
        // The angle comes from `dirToTank`, not from `centerPos`: (0.6, -0.8) passes because 0.8 >
        // 0.6, and (0.8, -0.6) does not. A zero vector counts as overhead.
        const bool overhead = -monster.dirToTank.y > std::abs(monster.dirToTank.x) || monster.dirToTank == Vec3();
        const float distance = overhead ? Distance(monster.Position(), centerPos) : unwanted;
        return distance < 12 ? distance : unwanted;
    });
}

MonsterList MonsterManager::getCloestMonsters(Vec3 centerPos, int count) const {
    return Best(monsters, count, [&](const Monster& monster) { return Distance(monster.Position(), centerPos); });
}

MonsterList MonsterManager::getTopHeightMonsters(int count) const {
    return Best(monsters, count, [](const Monster& monster) {
        const float height = monster.Position().y;
        // Negated because the lowest score wins: heights 15 and 3 score -15 and -3, so 15 comes
        // first.
        return height >= -1 ? -height : unwanted;
    });
}

MonsterList MonsterManager::getHalfGlobalMonsters() const {
    return Those(monsters, [](const Monster&) { return Random::Chance(0.5f); });
}

MonsterList MonsterManager::GetMonstersInCircle(Vec3 centerPos, float radius) const {
    return Those(monsters, [&](const Monster& monster) { return Distance(monster.Position(), centerPos) < radius; });
}

void MonsterManager::CircleDamage(Vec3 centerPos, float radius, float damageValue) {
    for (auto monster : GetMonstersInCircle(centerPos, radius)) monster->Hitted(damageValue);
}

void MonsterManager::LineDamage(Vec3 centerPos, Vec3 dir, float damageValue) {
    constexpr float acrossAnyWorld = 1000;
    // Targets come from colliders on the Monster layer instead of `monsters`; a collider without a
    // Monster is passed over.
    for (const RayHit& hit : RaycastAll(centerPos, dir, acrossAnyWorld, LayerMask::Of("Monster"))) {
        if (auto monster = hit.Get<Monster>()) monster->Hitted(damageValue);
    }
}
