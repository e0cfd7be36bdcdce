/*
 * Carries a component through its life. Reconcile compares what should run with what is running
 * and makes the owed calls; Remove only queues the component, and Finish makes the last call. Each
 * flag is set before the call it guards, so a callback that leads back here does not repeat it.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/step_list.h"

COMPONENT(Component, void, OPERATIONS(SetActive, SetEnabled, SetPosition));

void Component::SetEnabled(bool on) {
    enabled = on;
    Reconcile();
}

void Component::Reconcile() {
    if (!Resolve(GetHandle())) return;
    if (node->active && !created) {
        created = true;
        Guarded([this] { OnCreate(); });
    }

    // Worked out after OnCreate, which may itself disable the component or deactivate the node;
    // OnEnable is then not called.
    const bool shouldRun = enabled && node->active;
    if (shouldRun == running) return;
    running = shouldRun;
    if (running) {
        Service<Scene>().Enlist(*this);
        Guarded([this] { OnEnable(); });
    } else {
        resting = 0;
        Service<Scene>().Delist(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Component::SetResting(Handler step, bool on) {
    const int index = static_cast<int>(step);
    // The three steps come first in Handler, so a step's value serves as both bit and list index.
    // The last test matters because the xor below would otherwise flip a bit that is already
    // right.
    if (index > static_cast<int>(Handler::OnLateFrame) || !running || !Handles(step) || Resting(step) == on) return;
    resting = static_cast<uint8_t>(resting ^ 1 << index);
    Service<Scene>().stepLists[index].SetResting(*this, on);
}

void Component::Prefetch() const {
    const char* const start = reinterpret_cast<const char*>(this);
    // Skips the first 64 bytes, which the caller has already fetched; a size of 200 fetches
    // offsets 64, 128 and 192.
    for (uint32_t line = 64; line < Class().size; line += 64) __builtin_prefetch(start + line);
    if (node) node->PrefetchMove();
}

void Component::EnsureStarted() {
    if (started || !Live()) return;
    started = true;
    Guarded([this] { OnStart(); });
}

void Component::Remove() {
    dying = true;
    // Live turns false at once, while `removed` keeps a second call from queuing the component
    // twice.
    if (!std::exchange(removed, true)) Service<Scene>().doomedComponents.push_back(this);
}

void Component::Finish() {
    if (std::exchange(created, false)) Guarded([this] { OnDestroy(); });
}

void Component::Schedule(float delay, float interval, Clock clock, CallKey key, std::function<void()> call) {
    Service<Scheduler>().AddCall(*this, delay, interval, clock, key, std::move(call));
}

RoutineId Component::Run(Routine routine) { return Service<Scheduler>().Start(*this, std::move(routine)); }

void Component::Report(const std::exception& fault) const {
    LogError("{} on {}: {}", Class().name, node->Path(), fault.what());
}
