#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

/// The running components that override one of the three steps: by class order, then oldest first. Components may
/// join, leave, rest and wake during a pass.
class StepList {
public:
    explicit StepList(Handler handler) : handler(handler) {}

    /// These ignore a component that does not override the step.
    void Add(Component& component);
    void Remove(Component& component);
    /// Only for a member: a resting one is passed over, in its place.
    void SetResting(Component& component, bool on);
    void Run();

private:
    /// Whether one rests is kept here, beside it, so that the pass need not read a resting component.
    struct Member {
        Component* component;  ///< Null where one has left.
        bool resting = false;
    };
    struct Rank {
        std::vector<Member> members;
        bool hasGaps = false;
    };

    int& SlotOf(Component& component) const { return component.stepSlots[static_cast<int>(handler)]; }
    void CloseGaps(Rank& rank) const;

    Handler handler;
    std::map<int, Rank> ranks;
};
