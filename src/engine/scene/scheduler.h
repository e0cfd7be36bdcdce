#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

/// The service behind delayed calls, routines and timed destruction. A component lists its own calls, each with
/// what it calls, and the ids of its routines; the queues hold only when each is due. One whose id is no longer listed
/// has been cancelled, and is dropped when its turn comes.
class Scheduler {
public:
    /// Lists the call on its owner and queues it.
    void AddCall(Component& owner, float delay, float interval, Clock clock, Component::CallKey key,
                 std::function<void()> call);
    RoutineId Start(Component& owner, Routine routine);
    void DestroyAfter(Node& node, float seconds);

    // The passes of the main loop.

    void DestroyDue();
    void RunDueCalls();
    void ResumeRoutines();
    void Clear();

private:
    /// When a call, or a node's destruction, is due.
    struct Timer {
        double due;
        uint64_t id;
        Handle owner;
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
        std::vector<Timer> heap;
    };

    void RunDueCalls(Clock clock);
    void Advance(Running running);

    uint64_t lastId = 0;
    std::array<Queue, 2> calls;
    Queue destructions;
    std::vector<Running> routines;
    std::vector<Running> resuming;  ///< Those being resumed; kept to spare a reallocation each frame.
};
