#include "engine/scene/step_list.h"

void StepList::Add(Component& component) {
    if (!component.Handles(handler)) return;
    auto& members = ranks[component.Class().order].members;
    SlotOf(component) = std::ssize(members);
    members.push_back({&component});
}

void StepList::Remove(Component& component) {
    if (!component.Handles(handler)) return;
    Rank& rank = ranks[component.Class().order];
    rank.members[SlotOf(component)] = {nullptr};
    rank.hasGaps = true;
}

void StepList::SetResting(Component& component, bool on) {
    ranks[component.Class().order].members[SlotOf(component)].resting = on;
}

void StepList::CloseGaps(Rank& rank) const {
    std::erase_if(rank.members, [](const Member& member) { return !member.component; });
    for (int slot = 0; const Member& member : rank.members) SlotOf(*member.component) = slot++;
    rank.hasGaps = false;
}

void StepList::Run() {
    constexpr void (Component::*steps[])() = {&Component::OnStep, &Component::OnFrame, &Component::OnLateFrame};
    const auto step = steps[static_cast<int>(handler)];

    for (auto& [order, rank] : ranks) {
        if (rank.hasGaps) CloseGaps(rank);
        // By index over those there now: a step may add members, and move them.
        for (size_t slot = 0, count = rank.members.size(); slot < count; ++slot) {
            // The steps of a crowd wait on memory more than they compute: the next members are fetched a few ahead,
            // their first bytes first, since the rest is found through them. Fetching nothing is harmless.
            const Member* here = &rank.members[slot];
            if (slot + 8 < count && !here[8].resting) __builtin_prefetch(here[8].component);
            if (slot + 4 < count && here[4].component && !here[4].resting) here[4].component->Prefetch();
            here = &rank.members[slot];
            if (!here->component || here->resting) continue;
            Component* member = here->component;
            if (!member->started) member->EnsureStarted();
            if (member->Live()) member->Guarded([=] { (member->*step)(); });
        }
    }
}
