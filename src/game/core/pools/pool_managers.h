#pragma once

// The pools of what appears by the dozen every second. They belong to their manager and end with its scene:
//
//     ObjectPoolManager::numEffectPool->TakeAt<SingleNumEffect>(Position())->SetString("+1");

#include "game/core/pools/pool_object.h"

/// Owns the pools that a manager builds.
class PoolOwner : public Component {
protected:
    Ref<ItemPool> AddPool(Ref<Template> source, Ref<Node> parent, float releaseAfter = ItemPool::templateDelay);

private:
    std::vector<std::unique_ptr<ItemPool>> pools;
};

/// General effects, nuggets and the parts of life bars.
class ObjectPoolManager : public PoolOwner {
public:
    static inline Ref<ObjectPoolManager> instance;
    static inline Ref<ItemPool> tileDestroyedEffectPool, numEffectPool, textEffectPool, lineToTruckMiningEffectPool,
        digEffectPool, mineralSinglePool, lifeSliderPool, mineralInTilePool, lifeSliderSeparaterPool,
        truckHittedEffectPool;

    Ref<Template> tileDestroyedEffectPrefab, numEffectPrefab, textEffectPrefab, lineToTruckMiningEffectPrefab,
        digEffectPrefab, mineralSinglePrefab, lifeSliderPrefab, mineralInTilePrefab, lifeSliderSeparaterPrefab,
        truckHittedEffectPrefab;
    Ref<Node> tileDestroyedEffectRoot, numEffectRoot, mineralSingleRoot, lifeSliderRoot, mineralInTileRoot,
        lifeSliderSeparaterRoot;

    void OnCreate() override;
};

class MonsterStuffObjectPoolManager : public PoolOwner {
public:
    static inline Ref<ItemPool> monsterDeadEffectPool, monsterAttackRangeIndicatorPool;

    Ref<Template> monsterDeadEffectPrefab, monsterAttackRangeIndicatorPrefab;

    void OnCreate() override;
};

/// Bullets and the flashes of hits.
class WeaponStuffObjectPoolManager : public PoolOwner {
public:
    static inline Ref<ItemPool> bulletHitEffectPool, gunFireEffectPool, bulletPool, boomerangeHitEffectPool,
        teslaTowerHitEffectPool, shockWaveHitEffectPool, snapHitEffectPool, topLightningHitEffectPool;

    Ref<Template> bulletHitEffectPrefab, gunFireEffectPrefab, bulletPrefab, boomerangeHitEffectPrefab,
        teslaTowerHitEffectPrefab, shockWaveHitEffectPrefab, snapHitEffectPrefab, topLightningHitEffectPrefab;
    Ref<Node> bulletsRoot;

    void OnCreate() override;
};
