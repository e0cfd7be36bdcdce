#pragma once

// What a header needs in order to declare a component. Its .cpp file includes engine/scene/scene.h.

#include <cstring>
#include <functional>

#include "engine/base/register.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

class Collider;
struct PointerEvent;

/// The steps and events that only the components overriding them are visited for.
#define COMPONENT_HANDLERS                                                                                 \
    OnStep, OnFrame, OnLateFrame, OnMoved, OnTriggerEnter, OnTriggerStay, OnTriggerExit, OnCollisionEnter, \
        OnPointerDown, OnPointerUp, OnPointerClick, OnPointerDrag, OnPointerEnter, OnPointerExit

enum class Handler { COMPONENT_HANDLERS };

/// One piece of behaviour on a node. Overrides of the steps below are public. An exception that leaves one of them is
/// logged once, and the game goes on.
class Component : public Object {
public:
    /// The node that owns this component; never null once fields are read.
    Node* node = nullptr;

    /// Inside the spawn, or the node's first activation; also when the component is disabled.
    virtual void OnCreate() {}
    /// Whenever it becomes both enabled and on an active node.
    virtual void OnEnable() {}
    /// Once, after the spawner has set its fields, and before its first step, frame or delayed call.
    virtual void OnStart() {}
    /// Every 0.02 s of game time.
    virtual void OnStep() {}
    /// Sixty times a real second, also at time scale 0.
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if OnCreate ran.
    virtual void OnDestroy() {}
    /// When the game quits, before anything is destroyed.
    virtual void OnQuit() {}

    /// The world pose changed. No second notice comes until the pose has been read. Only take a note here.
    virtual void OnMoved() {}
    /// The node was given another parent.
    virtual void OnParentChanged() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collider&) {}

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

    /// The component's own switch; `enabled: false` in data.
    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Between OnEnable and OnDisable, and not about to be destroyed: only then may steps and events reach it.
    bool Live() const { return running && !dying; }
    bool Dying() const { return dying; }
    bool Handles(Handler handler) const { return Class().handlers >> static_cast<int>(handler) & 1; }
    /// A running component with nothing to do in one of the three steps for a while may rest from it: the step's pass
    /// skips it without reading it, until it is woken, and it keeps its place in the pass's order. Leaving the pass
    /// (disabled, deactivated) wakes it. Either call may be made during any pass; the others ignore it.
    void SetResting(Handler step, bool on);
    bool Resting(Handler step) const { return resting >> static_cast<int>(step) & 1; }
    /// Runs OnStart now if it is still owed. For those who deliver events.
    void EnsureStarted();
    /// Asks the processor to start fetching the component whole and what a move of its node reads, for a loop over
    /// many components to call a few ahead, once the component's first bytes have come.
    void Prefetch() const;
    /// Takes this component off its node at the frame's end.
    void Remove();

    // Shorthands for the node.

    Vec3 Position() const { return node->Position(); }
    void SetPosition(Vec3 position) { node->SetPosition(position); }
    void SetActive(bool on) { node->SetActive(on); }
    template <class T>
    Ref<T> Get() const {
        return node->Get<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return node->GetInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetInParents() const {
        return node->GetInParents<T>();
    }

    // Delayed calls. They are made once a frame, after OnFrame, those due at the same moment in the order they were
    // asked for. They outlast deactivation and end with the component. `what` is a member function, or a lambda that
    // captures `this` and values.

    template <class What>
    void After(float seconds, What what, Clock clock = Clock::Game) {
        Schedule(seconds, 0, clock, KeyOf(what), Bind(what));
    }
    template <class What>
    void Every(float firstAfter, float interval, What what, Clock clock = Clock::Game) {
        Schedule(firstAfter, interval, clock, KeyOf(what), Bind(what));
    }
    template <class Result, class Owner>
    void CancelCall(Result (Owner::*function)()) {
        std::erase_if(calls, [key = KeyOf(function)](const PendingCall& call) { return call.key == key; });
    }
    template <class Result, class Owner>
    bool CallPending(Result (Owner::*function)()) const {
        return std::ranges::count(calls, KeyOf(function), &PendingCall::key) > 0;
    }
    void CancelCalls() { calls.clear(); }

    // Routines. They end when the node is deactivated, but not when the component is disabled.

    /// Runs the routine at once, up to its first wait.
    RoutineId Run(Routine routine);
    void Stop(RoutineId routine) { std::erase(routines, routine); }
    void StopRoutines() { routines.clear(); }
    bool IsRunning(RoutineId routine) const { return std::ranges::count(routines, routine) > 0; }

    /// Runs `work`, and logs an exception from it under this component's name instead of passing it on.
    template <class Work>
    void Guarded(Work&& work) {
        try {
            work();
        } catch (const std::exception& fault) {
            Report(fault);
        }
    }

private:
    friend class Cloner;
    friend class Node;
    friend class Scene;
    friend class Scheduler;
    friend class StepList;
    friend class TreeBuilder;

    /// The bytes of a member pointer; zero for a lambda.
    using CallKey = std::array<uintptr_t, 2>;
    struct PendingCall {
        uint64_t id;
        CallKey key;
        float interval;  ///< Zero for a call made once.
        std::function<void()> call;
    };

    template <class What>
    static CallKey KeyOf(const What& what) {
        CallKey key{};
        if constexpr (std::is_member_function_pointer_v<What>) std::memcpy(&key, &what, sizeof what);
        return key;
    }
    template <class Result, class Owner>
    std::function<void()> Bind(Result (Owner::*function)()) {
        static_assert(!std::is_same_v<Result, Routine>, "a routine must be handed to Run");
        return [self = static_cast<Owner*>(this), function] { (self->*function)(); };
    }
    std::function<void()> Bind(std::function<void()> lambda) { return lambda; }

    void Schedule(float delay, float interval, Clock clock, CallKey key, std::function<void()> call);
    void Report(const std::exception& fault) const;
    /// Runs the steps that are owed after a change of `enabled` or of the node's activity.
    void Reconcile();
    void Finish();

    bool enabled = true;
    bool created = false;
    bool started = false;
    bool running = false;
    bool removed = false;
    bool dying = false;
    uint8_t resting = 0;  ///< A bit for each of the three steps.
    std::array<int, 3> stepSlots{-1, -1, -1};
    std::vector<PendingCall> calls;
    std::vector<RoutineId> routines;
};

/// Registers a component class; see register.h.
#define COMPONENT(Class, Base, ...)                                                                            \
    DETAIL_REGISTER(Class, Base,                                                                               \
                    (void)(table.handlers = 0 FOR_EACH(DETAIL_HANDLER_BIT, COMPONENT_HANDLERS)) __VA_OPT__(, ) \
                        __VA_ARGS__)

#define DETAIL_HANDLER_BIT(handler) \
    | !std::is_same_v<decltype(&Self::handler), decltype(&Component::handler)> << static_cast<int>(Handler::handler)
