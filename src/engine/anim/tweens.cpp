#include "engine/anim/tweens.h"

#include "engine/base/log.h"

namespace {

void Shake(Tweens::State& shake, float progress) {
    if (const Vec4 now = shake.property.Get(); now != shake.to) {
        shake.from = glm::mix(shake.from, now, glm::notEqual(now, shake.to));
    }
    const float place = progress * (shake.swings.size() - 1);
    const size_t swing = std::min(static_cast<size_t>(place), shake.swings.size() - 2);
    shake.property.Set(shake.from +
                       glm::mix(shake.swings[swing], shake.swings[swing + 1], Eased(shake.ease, place - swing)));
    shake.to = shake.property.Get();
}

void Blend(const Tweens::State& tween, float progress) {
    const Vec4 value = glm::mix(tween.from, tween.to, Eased(tween.ease, progress));
    tween.setter ? tween.setter(value.x) : tween.property.Set(value);
}

}  // namespace

uint64_t Tweens::Add(State state) {
    if (!state.owner) return 0;
    state.id = ++lastId;
    state.epoch = state.owner->Epoch();
    return tweens.emplace_back(std::move(state)).id;
}

Tweens::State* Tweens::Find(uint64_t id) {
    const auto found = std::ranges::lower_bound(tweens, id, {}, &State::id);
    return found != tweens.end() && found->id == id && found->Running() ? &*found : nullptr;
}

void Tweens::Stop(State& tween) {
    if (tween.begun && !tween.swings.empty() && tween.Running()) Shake(tween, 1);
    tween.over = true;
}

void Tweens::StopAll(Ref<Node> owner) {
    for (State& tween : tweens) {
        if (tween.owner == owner) Stop(tween);
    }
}

void Tweens::Begin(size_t index, std::vector<size_t>* ownersTweens) {
    State& tween = tweens[index];
    if (!tween.setter && ownersTweens) {  // A tween with a property always has its owner's list.
        for (size_t other : *ownersTweens) {
            State& rival = tweens[other];
            if (rival.swings.empty() == tween.swings.empty() && tween.property.Covers(rival.property)) Stop(rival);
        }
        tween.from = tween.property.Get();
        if (!tween.swings.empty()) tween.to = tween.from;
        ownersTweens->push_back(index);
    }
    tween.begun = true;
}

void Tweens::BeginDue() {
    // A new tween replaces those of its owner that it covers. Owners are gathered first, so that a frame which starts
    // a thousand shakes does not search all tweens for each.
    due.clear();
    owners.clear();
    beginning.fill(0);
    const auto key = [](const State& tween) {
        const Handle owner = tween.owner.GetHandle();
        return uint64_t(owner.index) << 32 | owner.generation;
    };
    const auto bit = [](const State& tween) {
        const uint32_t index = tween.owner.GetHandle().index % (64 * 64);
        return std::pair{index / 64, uint64_t(1) << index % 64};
    };
    size_t i = 0;
    for (State& tween : tweens) {  // Nothing here adds a tween.
        tween.over = !tween.Running();
        tween.elapsed += Time::Delta(tween.clock);
        if (!tween.over && !tween.begun && tween.elapsed >= 0) {
            due.push_back(i);
            if (!tween.setter) {
                owners.push_back(key(tween));
                const auto [word, mask] = bit(tween);
                beginning[word] |= mask;
            }
        }
        ++i;
    }
    if (due.empty()) return;
    std::ranges::sort(owners);
    owners.erase(std::ranges::unique(owners).begin(), owners.end());
    if (begunOf.size() < owners.size()) begunOf.resize(owners.size());
    for (size_t owner = 0; owner < owners.size(); ++owner) begunOf[owner].clear();
    const auto listOf = [&](const State& tween) -> std::vector<size_t>* {
        const auto found = std::ranges::lower_bound(owners, key(tween));
        return found != owners.end() && *found == key(tween) ? &begunOf[found - owners.begin()] : nullptr;
    };
    i = 0;
    for (const State& tween : tweens) {
        // An ended rival would only be stopped again.
        if (tween.begun && !tween.over) {
            if (const auto [word, mask] = bit(tween); beginning[word] & mask) {
                if (std::vector<size_t>* list = listOf(tween)) list->push_back(i);
            }
        }
        ++i;
    }
    for (size_t index : due) Begin(index, tweens[index].setter ? nullptr : listOf(tweens[index]));
}

void Tweens::Advance(State& tween) {
    constexpr float rounding = 1e-4f;
    const float played = tween.seconds > 0 ? tween.elapsed / tween.seconds : std::max(tween.legs, 1);
    const bool last = tween.legs >= 0 && played + rounding >= tween.legs;
    const int leg = last ? tween.legs - 1 : static_cast<int>(played);
    const float along = last ? 1 : played - leg;
    const float progress = tween.backAndForth && leg % 2 ? 1 - along : along;
    tween.swings.empty() ? Blend(tween, progress) : Shake(tween, progress);
    tween.over |= last;
    if (last && tween.then) tween.then();
}

void Tweens::Update() {
    // All begin before any writes, so that a tween which is being replaced cannot spoil its successor's start.
    BeginDue();
    size_t ended = 0;
    // By index, and only those there now: a tween that ends may start others. NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
        State& tween = tweens[i];
        if (!tween.begun || !tween.Running() || (Time::Delta(tween.clock) == 0 && tween.seconds > 0)) {
            ended += tween.over;
            continue;
        }
        try {
            Advance(tween);
        } catch (const std::exception& fault) {
            tween.over = true;
            LogError("a tween of {}: {}", tween.owner ? tween.owner->Path() : "a destroyed node", fault.what());
        }
        ended += tween.over;
    }
    // Closing a gap moves every tween after it: those ended at the front go at once, the others when they are many.
    for (; !tweens.empty() && tweens.front().over; tweens.pop_front()) ended -= std::min<size_t>(ended, 1);
    if (4 * ended > tweens.size()) std::erase_if(tweens, [](const State& tween) { return tween.over; });
}
