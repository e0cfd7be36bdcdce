#pragma once

#include <functional>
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
    }

    /// The most recently returned item, or a new one.
    Ref<T> Take() {
        Ref<T> item;
        for (; !item && !free.empty(); free.pop_back()) item = free.back();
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
        } else {
            steps.destroy(*item);
        }
    }

    bool IsFree(Ref<T> item) const { return std::ranges::count(free, item.GetHandle(), &Ref<T>::GetHandle) > 0; }
    size_t FreeCount() const { return free.size(); }

private:
    Steps steps;
    size_t mostFree;
    std::vector<Ref<T>> free;
};
