#pragma once

#include <array>
#include <deque>
#include <functional>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/property.h"

/// The service that plays tweens. Game code uses tween.h instead.
class Tweens {
public:
    /// Every frame reads the owner, the time, the flags and the property's object of every tween, the first 48 of its
    /// 200 bytes, and the owner's slot in the table of objects, to know whether it runs and how far it is; the rest,
    /// and the owner itself, only of those that begin or run.
    struct State {
        Ref<Node> owner;
        uint32_t epoch = 0;
        float elapsed = 0;  ///< Negative during the delay.
        float seconds = 0;
        Clock clock = Clock::Game;
        bool begun = false;
        bool over = false;
        /// What is changed: the property, unless there is a setter.
        Property property;
        uint64_t id = 0;
        std::function<void(float)> setter;
        Vec4 from, to;
        /// A shake passes through these offsets, evenly spaced in time. `from` is then its rest, and `to` what it
        /// wrote.
        std::vector<Vec4> swings;

        Ease ease = Ease::OutQuad;
        int legs = 1;
        bool backAndForth = false;
        std::function<void()> then;

        /// Asks the table of objects after the owner, not the owner itself, whose line would be one more to wait on.
        bool Running() const { return !over && (property.object || setter) && Node::LivesIn(owner.GetHandle(), epoch); }
    };

    /// The new tween's id; 0 when its owner is gone.
    uint64_t Add(State state);
    /// Null once the tween is over.
    State* Find(uint64_t id);
    void Stop(State& tween);
    void StopAll(Ref<Node> owner);

    /// The main loop calls it once a frame.
    void Update();

private:
    /// Begins the tweens whose delay is over, in the order they were added.
    void BeginDue();
    /// `ownersTweens` holds the begun tweens of its owner, and gains it; null for a tween with a setter.
    void Begin(size_t index, std::vector<size_t>* ownersTweens);
    void Advance(State& tween);

    uint64_t lastId = 0;
    /// Oldest first. A deque, as callbacks add to it. Those that have ended stay, passed over by everything, until they
    /// reach the front or are a quarter of it.
    std::deque<State> tweens;
    /// Kept from frame to frame, to spare their allocations: the tweens that begin, the owners of those with a
    /// property (sorted, by handle), and each owner's begun tweens.
    std::vector<size_t> due;
    std::vector<uint64_t> owners;
    std::vector<std::vector<size_t>> begunOf;
    /// A bit for each of `owners`, by its index folded onto these few words: most begun tweens belong to none of them,
    /// and are passed over without a search.
    std::array<uint64_t, 64> beginning{};
};
