/*
 * Each frame picks a clip from the parameters, moves its time on, fires the events it passes and
 * then writes the pose through the bindings. `chosen` is what the parameters ask for and `playing`
 * is what runs; they may differ while a played or triggered clip is under way. Both point into the
 * shared table, and binding i serves channel i of that table. `entries` goes up on every entry and
 * rewind, so that code which has just run an event can tell that the state changed beneath it.
 */
#include "engine/anim/animator.h"

#include <ranges>

#include "engine/base/log.h"
#include "engine/base/random.h"

COMPONENT(Animator, Component, FIELDS(clips, speed, clock, randomStart), OPERATIONS(Set, Trigger, Play), ORDER(500));

void Animator::OnCreate() {
    // The clips are put back last, so that an animator with a faulty one plays nothing.
    const Clips authored = std::exchange(clips, {});
    for (const Clips::Channel& channel : authored.table->channels) bindings.emplace_back(channel, *node);
    for (const Clip& clip : authored.table->clips) {
        for (const Track& track : clip.tracks) bindings[track.channel].Check(track);
    }
    clips = authored;
}

void Animator::OnDisable() {
    // A component switched off by itself, on a node that is still active, keeps its place in the
    // clip.
    if (node->Active()) return;
    playing = chosen = nullptr;
    // Makes the next frame choose afresh though no parameter was set. The null `chosen` also lets
    // randomStart apply again.
    parametersChanged = true;
    // An event may have led here, and PlayTo must then stop.
    ++entries;
}

void Animator::Set(std::string_view parameter, float value) {
    auto found = std::ranges::find(parameters, parameter, [](auto& entry) -> std::string_view { return entry.first; });
    // Setting the same value every frame causes no new choice of clip.
    if (found != parameters.end() && found->second == value) return;
    if (found == parameters.end()) found = parameters.emplace(found, parameter, 0);
    found->second = value;
    parametersChanged = true;
}

float Animator::Parameter(std::string_view parameter, float unset) const {
    for (const auto& [name, value] : parameters) {
        if (name == parameter) return value;
    }
    return unset;
}

void Animator::Trigger(std::string_view trigger) {
    // Runs backwards, so that the last fitting clip wins, as in FollowParameters. When none fits,
    // the trigger is not remembered.
    for (const Clip& clip : clips.table->clips | std::views::reverse) {
        if (clip.trigger == trigger && TestsHold(clip)) return Play(clip.name);
    }
}

void Animator::Play(std::string_view clip) {
    const auto found = std::ranges::find(clips.table->clips, clip, &Clip::name);
    if (found == clips.table->clips.end()) Fail("the animator of {} has no clip {}", node->Path(), clip);
    // Uses up a pending parameter change first; otherwise the next frame could replace this clip
    // at once. It also fills `chosen`, which a clip ending in Back goes on to.
    FollowParameters();
    Enter(*found);
}

bool Animator::TestsHold(const Clip& clip) const {
    return std::ranges::all_of(clip.conditions, [&](auto& test) { return test.HoldsFor(Parameter(test.parameter)); });
}

void Animator::FollowParameters() {
    if (!std::exchange(parametersChanged, false) || clips.table->clips.empty()) return;
    // The first clip stands unless a later one's tests hold. Clips with a trigger, or without
    // tests, are passed over by the loop.
    const Clip* before = std::exchange(chosen, &clips.table->clips.front());
    for (const Clip& clip : clips.table->clips) {
        if (clip.trigger.empty() && !clip.conditions.empty() && TestsHold(clip)) chosen = &clip;
    }
    // A clip that leads on to another is not interrupted, yet `chosen` is already updated, so Back
    // enters the latest choice.
    const bool busy = playing && (playing->ending == Clip::Ending::Back || playing->ending == Clip::Ending::Next);
    if (chosen == before || busy) return;
    Enter(*chosen);
    // `before` is null only at the first choice after creation or a rewind.
    if (!before && randomStart) time = Random::Value() * playing->length;
}

void Animator::Enter(const Clip& clip) {
    playing = &clip;
    finished = false;
    time = sinceEntry = 0;
    ++entries;
    for (Binding& binding : bindings) binding.Mark();
}

void Animator::OnFrame() {
    FollowParameters();
    if (!playing) return;
    const float seconds = Time::Delta(clock) * speed;
    // Absolute, so that a negative speed still completes the blend.
    sinceEntry += std::abs(seconds);
    Advance(seconds);
    // An event may have deactivated the node and cleared `playing`.
    if (playing) Show();
}

void Animator::Advance(float seconds) {
    while (!finished) {
        const Clip& clip = *playing;
        const float rate = clip.speed * (clip.speedParameter.empty() ? 1 : Parameter(clip.speedParameter, 1));
        const float target = time + seconds * rate;
        if (target == time || !std::isfinite(target)) return;
        const bool forwards = target > time;
        if (forwards ? target < clip.length : target >= 0) {
            // The target is left out because the next step starts there and includes it: an event
            // at 0.4 fires on the step from 0.4, not on the step to it.
            PlayTo(target, false);
            return;
        }

        const float end = forwards ? clip.length : 0;
        // Turns the overshoot back into seconds, as the next clip may run at another rate. At time
        // 1.1 of 1.2, a step of 0.3 at rate 1 leaves 0.2.
        seconds = (target - end) / rate;
        if (!PlayTo(end, true)) return;
        switch (clip.ending) {
            // The opposite end: 0 when playing forwards, the length when playing backwards.
            case Clip::Ending::Loop: time = clip.length - end; break;
            case Clip::Ending::Hold: finished = true; break;
            case Clip::Ending::Back: Enter(*chosen); break;
            case Clip::Ending::Next: Play(clip.next); break;
        }
    }
}

bool Animator::PlayTo(float target, bool includeTarget) {
    const float from = std::exchange(time, target);
    const uint32_t entry = entries;
    const std::vector<Clip::Event>& events = playing->events;
    for (size_t i = 0; i < events.size(); ++i) {
        // Backwards play walks the events from last to first.
        const Clip::Event& event = events[target >= from ? i : events.size() - 1 - i];
        if (event.time < std::min(from, target) || event.time > std::max(from, target)) continue;
        if (event.time == target && !includeTarget) continue;
        if (!node->Send(event.operation, event.arguments))
            LogError("nothing on {} answers {}", node->Path(), event.operation);
        // Compares entries rather than clips, since an event may restart the same clip.
        if (entries != entry || !Live()) return false;
    }
    return true;
}

void Animator::Show() {
    const Clip& clip = *playing;
    // No blend means full weight at once, without a division by 0.
    const float weight = clip.blend > 0 ? Clamp01(sinceEntry / clip.blend) : 1;
    for (size_t channel = 0; channel < bindings.size(); ++channel) {
        const auto track = std::ranges::find(clip.tracks, channel, &Track::channel);
        if (track == clip.tracks.end()) {
            bindings[channel].Rest(weight);
        } else {
            bindings[channel].Show(*track, time, clip.length, weight);
        }
    }
}
