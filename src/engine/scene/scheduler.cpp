#include "engine/scene/scheduler.h"

namespace {

/// A sum of frames that should meet a delay exactly may fall short by rounding.
constexpr double slack = 1e-5;
constexpr float shortestInterval = 1e-3f;

constexpr auto later = [](const auto& a, const auto& b) { return a.due != b.due ? a.due > b.due : a.id > b.id; };

/// The step, for a wait that ends in a step; else the frame.
uint32_t TickOf(const Wait& wait) {
    const Clocks& clocks = Service<Clocks>();
    return wait.reason == Wait::For::Step ? clocks.step : clocks.frame;
}

bool IsOver(const Wait& wait, uint32_t waitingSince) {
    if ((wait.reason == Wait::For::Step) != Service<Clocks>().inStep || TickOf(wait) == waitingSince) return false;
    return wait.reason != Wait::For::Time || wait.due <= Time::Now(wait.clock) + slack;
}

}  // namespace

void Scheduler::Queue::Push(Timer timer) {
    heap.push_back(timer);
    std::push_heap(heap.begin(), heap.end(), later);
}

std::optional<Scheduler::Timer> Scheduler::Queue::PopDue(double now) {
    if (heap.empty() || heap.front().due > now + slack) return {};
    std::pop_heap(heap.begin(), heap.end(), later);
    const Timer timer = heap.back();
    heap.pop_back();
    return timer;
}

void Scheduler::AddCall(Component& owner, float delay, float interval, Clock clock, Component::CallKey key,
                        std::function<void()> call) {
    if (interval > 0) interval = std::max(interval, shortestInterval);
    const double due = Time::Now(clock) + std::max(0.f, delay);
    calls[static_cast<int>(clock)].Push({due, ++lastId, owner.GetHandle()});
    owner.calls.push_back({lastId, key, interval, std::move(call)});
}

void Scheduler::RunDueCalls() {
    RunDueCalls(Clock::Game);
    RunDueCalls(Clock::Real);
}

void Scheduler::RunDueCalls(Clock clock) {
    Queue& queue = calls[static_cast<int>(clock)];
    const uint64_t newest = lastId;
    std::vector<Timer> nextFrame;  // Asked for during this pass, which must end even if each call asks for another.

    while (auto timer = queue.PopDue(Time::Now(clock))) {
        if (timer->id > newest) {
            nextFrame.push_back(*timer);
            continue;
        }
        Component* owner = Ref<Component>(timer->owner).Get();
        if (!owner) continue;
        owner->EnsureStarted();
        const auto listed = std::ranges::find(owner->calls, timer->id, &Component::PendingCall::id);
        if (owner->dying || listed == owner->calls.end()) continue;

        // What it calls is held here while it runs, since the call may ask for others or cancel itself.
        std::function<void()> call = std::move(listed->call);
        if (listed->interval <= 0) {
            owner->calls.erase(listed);
            owner->Guarded(call);
            continue;
        }
        owner->Guarded(call);
        // A repeating call is still listed unless it was cancelled, or its owner destroyed, while it ran.
        owner = Ref<Component>(timer->owner).Get();
        if (!owner) continue;
        const auto again = std::ranges::find(owner->calls, timer->id, &Component::PendingCall::id);
        if (again == owner->calls.end()) continue;
        again->call = std::move(call);
        timer->due += again->interval;
        queue.Push(*timer);
    }
    for (const Timer& timer : nextFrame) queue.Push(timer);
}

void Scheduler::DestroyAfter(Node& node, float seconds) {
    node.destruction = ++lastId;
    destructions.Push({Time::Now() + seconds, lastId, node.GetHandle()});
}

void Scheduler::DestroyDue() {
    // The loop's condition holds a due timer, which the check for unchecked optionals cannot follow here.
    // NOLINTBEGIN(bugprone-unchecked-optional-access)
    while (const auto timer = destructions.PopDue(Time::Now())) {
        const Ref<Node> node(timer->owner);
        if (node && node->destruction == timer->id) node->Destroy();
    }
    // NOLINTEND(bugprone-unchecked-optional-access)
}

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    const RoutineId id{++lastId};
    owner.routines.push_back(id);
    Advance({id, &owner, std::move(routine)});
    return id;
}

void Scheduler::Advance(Running running) {
    Component& owner = *running.owner;
    const Wait* wait = nullptr;
    owner.Guarded([&] { wait = running.routine.Resume(); });
    if (!wait || !owner.node->Active()) return owner.Stop(running.id);

    running.wait = *wait;
    running.waitingSince = TickOf(*wait);
    routines.push_back(std::move(running));
}

void Scheduler::ResumeRoutines() {
    resuming.swap(routines);
    for (Running& running : resuming) {
        // The wait is in the entry, and the owner lies elsewhere: it is read only once the wait is over. A routine that
        // was stopped, or whose owner is gone, is dropped then, without being resumed.
        if (!IsOver(running.wait, running.waitingSince)) {
            routines.push_back(std::move(running));
        } else if (running.owner && !running.owner->dying && running.owner->IsRunning(running.id)) {
            Advance(std::move(running));
        }
    }
    resuming.clear();
}

void Scheduler::Clear() {
    calls = {};
    destructions = {};
    routines.clear();
}
