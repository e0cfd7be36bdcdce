#pragma once

#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/object.h"

/// Keeps objects for reuse. The owner supplies the four steps. Free items that were destroyed meanwhile are skipped.
template <class T>
class Pool {
public:
    struct Steps {
        std::function<Ref<T>()> create;
        std::function<void(T&)> prepare;  ///< On every take.
        std::function<void(T&)> putAway;  ///< On every return.
        std::function<void(T&)> destroy;  ///< For a returned item that there is no room for.
    };

    explicit Pool(Steps steps, size_t capacity = 10, size_t mostFree = 1000)
        : steps(std::move(steps)), mostFree(mostFree) {
        free.reserve(capacity);
        freeHandles.reserve(capacity);
    }

    /// The most recently returned item, or a new one.
    Ref<T> Take() {
        Ref<T> item;
        for (; !item && !free.empty(); free.pop_back()) {
            item = free.back();
            freeHandles.erase(Key(item));
        }
        if (!item) item = steps.create();
        steps.prepare(*item);
        return item;
    }

    /// Returning an item that is already free is refused, and logged as an error.
    void Return(Ref<T> item) {
        if (IsFree(item)) return LogError("an item was returned to its pool twice");
        steps.putAway(*item);
        if (free.size() < mostFree) {
            free.push_back(item);
            freeHandles.insert(Key(item));
        } else {
            steps.destroy(*item);
        }
    }

    bool IsFree(Ref<T> item) const { return freeHandles.contains(Key(item)); }
    size_t FreeCount() const { return free.size(); }

private:
    static uint64_t Key(Ref<T> item) {
        const Handle handle = item.GetHandle();
        return uint64_t(handle.index) << 32 | handle.generation;
    }

    Steps steps;
    size_t mostFree;
    std::vector<Ref<T>> free;
    /// Those in `free`, which a pool of hundreds would otherwise search on every return.
    std::unordered_set<uint64_t> freeHandles;
};
