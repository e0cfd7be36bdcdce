#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/scene/time.h"

/// What a routine waits for; made by the functions below.
struct Wait {
    enum class For { Frame, Step, Time };

    For reason = For::Frame;
    Clock clock = Clock::Game;
    double due = 0;
};

/// Every wait lasts at least until the next frame, or the next step for NextStep.
inline Wait Seconds(float seconds, Clock clock = Clock::Game) {
    return {Wait::For::Time, clock, Time::Now(clock) + seconds};
}
inline Wait RealSeconds(float seconds) { return Seconds(seconds, Clock::Real); }
inline Wait NextFrame() { return {}; }
inline Wait NextStep() { return {Wait::For::Step}; }

/// A timed sequence: a coroutine that awaits Seconds, RealSeconds, NextFrame, NextStep or another Routine. Nothing
/// happens until it is handed to Component::Run. Take parameters by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(coroutine, other.coroutine);
        return *this;
    }
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    /// Runs up to the next wait and returns it, or null at the end. An exception from the body passes through.
    const Wait* Resume();

private:
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

struct Routine::promise_type {
    Wait wait;
    Routine inner{nullptr};  ///< The routine being awaited, if any.

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(Wait next) {
        wait = next;
        return {};
    }
    std::suspend_always await_transform(Routine&& next) {
        inner = std::move(next);
        return {};
    }
};

/// Names one run of a routine, to stop it. The default names none.
enum class RoutineId : uint64_t {};
