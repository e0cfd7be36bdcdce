/*
 * Builds the object pools of a scene when their managers are created. Each manager passes its
 * templates to AddPool, which owns the pool and returns a reference for a static field, so other
 * code can take items without finding the manager. The delay passed along decides how an item
 * returns: a positive one replaces the template's interval, and ItemPool::never turns the timer
 * off. The early order matters because those fields are filled only in OnCreate.
 */
#include "game/core/pools/pool_managers.h"

#include "engine/scene/scene.h"

// Ahead of everything that takes an item when it is created.
constexpr int poolOrder = -850;

COMPONENT(PoolOwner, Component);
COMPONENT(ObjectPoolManager, PoolOwner, ORDER(poolOrder),
          FIELDS(tileDestroyedEffectPrefab, numEffectPrefab, textEffectPrefab, lineToTruckMiningEffectPrefab,
                 digEffectPrefab, mineralSinglePrefab, lifeSliderPrefab, mineralInTilePrefab, lifeSliderSeparaterPrefab,
                 truckHittedEffectPrefab, tileDestroyedEffectRoot, numEffectRoot, mineralSingleRoot, lifeSliderRoot,
                 mineralInTileRoot, lifeSliderSeparaterRoot));
COMPONENT(MonsterStuffObjectPoolManager, PoolOwner, ORDER(poolOrder),
          FIELDS(monsterDeadEffectPrefab, monsterAttackRangeIndicatorPrefab));
COMPONENT(WeaponStuffObjectPoolManager, PoolOwner, ORDER(poolOrder),
          FIELDS(bulletHitEffectPrefab, gunFireEffectPrefab, bulletPrefab, boomerangeHitEffectPrefab,
                 teslaTowerHitEffectPrefab, shockWaveHitEffectPrefab, snapHitEffectPrefab, topLightningHitEffectPrefab,
                 bulletsRoot));

Ref<ItemPool> PoolOwner::AddPool(Ref<Template> source, Ref<Node> parent, float releaseAfter) {
    // Each pool is allocated on its own, so its address holds while the vector grows. Both the
    // static references and the items' links back to their pool rely on that.
    return pools.emplace_back(std::make_unique<ItemPool>(source, parent, releaseAfter)).get();
}

void ObjectPoolManager::OnCreate() {
    instance = this;
    // The roots must exist before the pools below, which take them as parents for their items.
    // They keep the numerous kinds apart under the manager's node.
    tileDestroyedEffectRoot = NewNode("", node);
    numEffectRoot = NewNode("numEffectRoot", node);
    mineralSingleRoot = NewNode("mineralSingleRoot", node);
    lifeSliderRoot = NewNode("lifeSliderRoot", node);
    mineralInTileRoot = NewNode("mineralInTileRoot", node);
    lifeSliderSeparaterRoot = NewNode("lifeSliderSeparaterRoot", node);

    // Without a delay argument the pool gets AddPool's default, templateDelay.
    tileDestroyedEffectPool = AddPool(tileDestroyedEffectPrefab, tileDestroyedEffectRoot);
    numEffectPool = AddPool(numEffectPrefab, numEffectRoot, 1);
    // A text effect goes back after 0.5, half the time a number effect gets, whatever interval its
    // template carries.
    textEffectPool = AddPool(textEffectPrefab, node, 0.5f);
    lineToTruckMiningEffectPool = AddPool(lineToTruckMiningEffectPrefab, node, 1);
    digEffectPool = AddPool(digEffectPrefab, node, 1);
    // Nuggets and life bar parts have no fixed lifetime, so no timer runs and whoever uses them
    // has to release them.
    mineralSinglePool = AddPool(mineralSinglePrefab, mineralSingleRoot, ItemPool::never);
    lifeSliderPool = AddPool(lifeSliderPrefab, lifeSliderRoot, ItemPool::never);
    mineralInTilePool = AddPool(mineralInTilePrefab, mineralInTileRoot, ItemPool::never);
    lifeSliderSeparaterPool = AddPool(lifeSliderSeparaterPrefab, lifeSliderSeparaterRoot, ItemPool::never);
    truckHittedEffectPool = AddPool(truckHittedEffectPrefab, node);
}

void MonsterStuffObjectPoolManager::OnCreate() {
    monsterDeadEffectPool = AddPool(monsterDeadEffectPrefab, node);
    // The indicator is released 2.5 after it is taken, so a warning meant to last longer needs a
    // larger value here.
    monsterAttackRangeIndicatorPool = AddPool(monsterAttackRangeIndicatorPrefab, node, 2.5f);
}

void WeaponStuffObjectPoolManager::OnCreate() {
    bulletsRoot = NewNode("bulletRoot", node);
    bulletHitEffectPool = AddPool(bulletHitEffectPrefab, node);
    gunFireEffectPool = AddPool(gunFireEffectPrefab, node);
    // Bounds a bullet's life at 3 even if nothing releases it earlier.
    bulletPool = AddPool(bulletPrefab, bulletsRoot, 3);
    boomerangeHitEffectPool = AddPool(boomerangeHitEffectPrefab, node, 3);
    teslaTowerHitEffectPool = AddPool(teslaTowerHitEffectPrefab, node, 3);
    shockWaveHitEffectPool = AddPool(shockWaveHitEffectPrefab, node, 3);
    snapHitEffectPool = AddPool(snapHitEffectPrefab, node, 3);
    topLightningHitEffectPool = AddPool(topLightningHitEffectPrefab, node, 3);
}
