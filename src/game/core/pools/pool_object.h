#pragma once

#include "engine/scene/component.h"
#include "engine/scene/pool.h"

class ItemPool;
class Template;

/// Marks the root of a pooled object. It goes back by itself after `releaseInterval` of game time, unless its user
/// returns it earlier. Returning ends its delayed calls, routines and tweens, so that none reaches its next use.
class PoolObject : public Component {
public:
    Ref<ItemPool> currentObjectPool;
    float releaseInterval = 3;
    bool dontNeedCheckRelease = false;  ///< No timer: only its user returns it.

    /// Begins a release timer, unless the item needs none.
    void ReleaseCheck();
    /// Returns the item at once. One that was spawned without a pool is destroyed.
    void ReleaseFast();
};

class MonsterStuffPoolObject : public PoolObject {
public:
    void FastRelease() { ReleaseFast(); }
};

class WeaponStuffPoolObject : public PoolObject {
public:
    WeaponStuffPoolObject() { releaseInterval = 1; }

    void FastRelease() { ReleaseFast(); }
};

/// A pool of copies of one template, whose root carries a PoolObject. A taken item is active and its timer runs.
class ItemPool : public Object, public Pool<PoolObject> {
public:
    /// When items go back: after the template's own delay, after a delay in seconds, or only when their user says so.
    static constexpr float templateDelay = 0, never = -1;

    ItemPool(Ref<Template> source, Ref<Node> parent, float releaseAfter);

    /// Takes an item and places it. Returns its T, which the template must have on its root.
    template <class T = PoolObject>
    Ref<T> TakeAt(Vec3 position) {
        const Ref<PoolObject> item = Take();
        item->SetPosition(position);
        return item->Get<T>();
    }

private:
    Ref<PoolObject> Create(Ref<Template> source, Ref<Node> parent, float releaseAfter);
};
