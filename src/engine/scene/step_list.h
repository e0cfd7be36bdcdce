#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

/// The running components that override one of the three steps: by class order, then oldest first. Components may
/// join and leave during a pass.
class StepList {
public:
    explicit StepList(Handler handler) : handler(handler) {}

    /// These ignore a component that does not override the step.
    void Add(Component& component);
    void Remove(Component& component);
    void Run();

private:
    struct Rank {
        std::vector<Component*> members;  ///< Null where one has left.
        bool hasGaps = false;
    };

    int& SlotOf(Component& component) const { return component.stepSlots[static_cast<int>(handler)]; }
    void CloseGaps(Rank& rank) const;

    Handler handler;
    std::map<int, Rank> ranks;
};
