/*
 * Turns each frame's pointers into enter, exit, press, drag, release and click calls. Update keeps
 * one Track per pointer id, and Follow finds the node under the pointer, then runs Hover, a press
 * or drag, and Release in that order. Deliver hands each event to the live handlers of a single
 * node; the climb to ancestors happens in NearestHandler and Hover.
 */
#include "engine/ui/pointer_router.h"

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui.h"

namespace {

/// How far, in canvas units, a press may wander and still be a click on something that can be dragged away.
constexpr float clickSlack = 14;

using Step = void (Component::*)(const PointerEvent&);

void Deliver(Ref<Node> node, Handler handler, Step step, const PointerEvent& event) {
    // A handler may add components, or destroy the node.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        Component& component = *node->Components()[i];
        if (!component.Live() || !component.Handles(handler)) continue;
        component.EnsureStarted();
        component.Guarded([&] { (component.*step)(event); });
    }
}

}  // namespace

// Climbs from the node itself and stops at the first live component that handles any of these;
// empty when none does.
Ref<Node> NearestHandler(Ref<Node> node, std::initializer_list<Handler> handlers) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            const auto handled = [&](Handler handler) { return component->Handles(handler); };
            if (component->Live() && std::ranges::any_of(handlers, handled)) return node;
        }
    }
    return {};
}

void PointerRouter::Update() {
    const std::vector<Pointer> pointers(Input::Pointers().begin(), Input::Pointers().end());
    const auto gone = [&](const Track& track) { return std::ranges::count(pointers, track.id, &Pointer::id) == 0; };
    for (Track& track : tracks) {
        if (!gone(track)) continue;
        // A pointer that vanished has no target, so its press is released without a click and all
        // it hovered gets an exit.
        Release(track, {}, {track.id, track.position, {}});
        Hover(track, {}, {track.id, track.position, {}});
    }
    std::erase_if(tracks, gone);

    for (const Pointer& pointer : pointers) {
        auto track = std::ranges::find(tracks, pointer.id, &Track::id);
        // Starts at the pointer's own position, so the first delta is zero.
        if (track == tracks.end()) track = tracks.insert(track, {.id = pointer.id, .position = pointer.position});
        Follow(*track, pointer);
    }
}

void PointerRouter::Follow(Track& track, const Pointer& pointer) {
    // The delta needs the old position, which the next line overwrites.
    const PointerEvent event{pointer.id, pointer.position, pointer.position - track.position};
    track.position = pointer.position;
    const Ref<Node> target = Service<Ui>().PointerTarget(pointer.position);
    Hover(track, target, event);
    if (pointer.down) {
        track.pressPosition = pointer.position;
        // Both receivers are chosen at the press and kept, so a drag goes on after the pointer has
        // left the node.
        track.pressed = NearestHandler(target, {Handler::OnPointerDown, Handler::OnPointerUp, Handler::OnPointerClick});
        track.dragged = NearestHandler(target, {Handler::OnPointerDrag});
        Deliver(track.pressed, Handler::OnPointerDown, &Component::OnPointerDown, event);
    } else if (event.delta != Vec2(0)) {
        Drag(track, event);
    }
    if (pointer.up) Release(track, target, event);
    if (pointer.up && pointer.IsTouch()) Hover(track, {}, event);
}

void PointerRouter::Hover(Track& track, Ref<Node> target, const PointerEvent& event) {
    std::vector<Ref<Node>> chain;
    for (; target; target = target->Parent()) chain.push_back(target);
    // Stored before any handler runs. Only differences are told: moving from a/b to a/c exits b,
    // then enters c, while a hears nothing.
    const std::vector<Ref<Node>> before = std::exchange(track.hovered, chain);
    for (const Ref<Node>& node : before) {
        if (!std::ranges::count(chain, node)) Deliver(node, Handler::OnPointerExit, &Component::OnPointerExit, event);
    }
    for (const Ref<Node>& node : chain) {
        if (!std::ranges::count(before, node))
            Deliver(node, Handler::OnPointerEnter, &Component::OnPointerEnter, event);
    }
}

void PointerRouter::Drag(Track& track, const PointerEvent& event) {
    if (!track.dragged) return;
    // When one node takes both press and drag, there is no slack and the click survives.
    if (track.pressed && track.pressed != track.dragged) {
        // Slack is in canvas units: at scale 0.5 the drag starts 7 pixels from the press.
        if (Distance(event.position, track.pressPosition) < clickSlack * Canvas::Scale()) return;
        // Emptying `pressed` prevents a second release and the click later, and lets the following
        // drags pass without the distance test.
        Deliver(std::exchange(track.pressed, nullptr), Handler::OnPointerUp, &Component::OnPointerUp, event);
    }
    Deliver(track.dragged, Handler::OnPointerDrag, &Component::OnPointerDrag, event);
}

void PointerRouter::Release(Track& track, Ref<Node> target, const PointerEvent& event) {
    const Ref<Node> pressed = std::exchange(track.pressed, nullptr);
    track.dragged = nullptr;
    Deliver(pressed, Handler::OnPointerUp, &Component::OnPointerUp, event);
    // Tested after the release was delivered, since its handler may have destroyed either node.
    if (pressed && target && target->IsInside(*pressed)) {
        Deliver(pressed, Handler::OnPointerClick, &Component::OnPointerClick, event);
    }
}
