#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

/// The service behind delayed calls, routines and timed destruction. A component lists the ids of its own calls and
/// routines; one whose id is no longer listed there has been cancelled, and is dropped when its turn comes.
class Scheduler {
public:
    uint64_t AddCall(Component& owner, float delay, float interval, Clock clock, std::function<void()> call);
    RoutineId Start(Component& owner, Routine routine);
    void DestroyAfter(Node& node, float seconds);

    // The passes of the main loop.

    void DestroyDue();
    void RunDueCalls();
    void ResumeRoutines();
    void Clear();

private:
    struct Timer {
        double due;
        uint64_t id;
        Handle owner;
        float interval = 0;
        std::function<void()> call;
    };
    struct Running {
        RoutineId id;
        Ref<Component> owner;
        Routine routine;
        Wait wait;
        uint32_t waitingSince = 0;  ///< The frame, or the step, in which the wait began.
    };

    /// Timers, soonest first, and oldest first among those due together.
    class Queue {
    public:
        void Push(Timer timer);
        std::optional<Timer> PopDue(double now);

    private:
        /// The heap orders small entries; the timers, with their calls, stay in place until they are taken.
        struct Entry {
            double due;
            uint64_t id;
            uint32_t slot;
        };

        std::vector<Entry> heap;
        std::vector<Timer> slots;
        std::vector<uint32_t> freeSlots;
    };

    void RunDueCalls(Clock clock);
    void Advance(Running running);

    uint64_t lastId = 0;
    std::array<Queue, 2> calls;
    Queue destructions;
    std::vector<Running> routines;
    std::vector<Running> resuming;  ///< Those being resumed; kept to spare a reallocation each frame.
};
