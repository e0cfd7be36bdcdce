/*
 * Lends out reusable items and takes them back, by timer or on request. Taking an item activates
 * it and starts its timer; ReleaseFast returns it to its pool, which deactivates it.
 */
#include "game/core/pools/pool_object.h"

#include "engine/scene/scene.h"

COMPONENT(PoolObject, Component, FIELDS(releaseInterval, dontNeedCheckRelease), OPERATIONS(ReleaseFast));
COMPONENT(MonsterStuffPoolObject, PoolObject);
COMPONENT(WeaponStuffPoolObject, PoolObject);

namespace {

void Prepare(PoolObject& item) {
    item.SetActive(true);
    item.ReleaseCheck();
}

void PutAway(PoolObject& item) {
    item.SetActive(false);
    // Drops the timer of an item returned early, which could otherwise fire during its next use.
    item.node->CancelPending();
}

void Drop(PoolObject& item) { item.node->Destroy(); }

}  // namespace

void PoolObject::ReleaseCheck() {
    if (!dontNeedCheckRelease) After(releaseInterval, &PoolObject::ReleaseFast);
}

void PoolObject::ReleaseFast() {
    if (currentObjectPool) {
        currentObjectPool->Return(this);
    } else {
        // An item placed without a pool has nowhere to return to and is destroyed.
        node->Destroy();
    }
}

ItemPool::ItemPool(Ref<Template> source, Ref<Node> parent, float releaseAfter)
    : Pool({[=, this] { return Create(source, parent, releaseAfter); }, Prepare, PutAway, Drop}) {}

Ref<PoolObject> ItemPool::Create(Ref<Template> source, Ref<Node> parent, float releaseAfter) {
    const auto item = Spawn<PoolObject>(source, parent);
    item->currentObjectPool = this;
    if (releaseAfter == never) item->dontNeedCheckRelease = true;
    // Only a positive delay replaces the interval set in the template.
    if (releaseAfter > 0) item->releaseInterval = releaseAfter;
    return item;
}
