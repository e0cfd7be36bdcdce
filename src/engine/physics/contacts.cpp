/*
 * Collects the pairs of colliders that overlap in a step and compares them with those of the step
 * before to tell enter, stay and exit apart. Pairs carry the serials of both colliders as one
 * sortable key. Each event goes to both sides, to the components on the collider's own node or
 * else to those on the node of its body. Handlers may disable or destroy anything, so references
 * are checked again between calls.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/body.h"

namespace {

void Notify(Ref<Collider> own, Ref<Collider> other, Handler handler, void (Component::*event)(Collider&)) {
    if (!own) return;
    Ref<Node> listener = own->node;
    if (!listener->Handles(handler)) {
        // Most colliders hang under nodes that hear nothing, and have no body above them to hear it instead.
        const Node* above = listener->Parent().Get();
        while (above && !above->Handles(handler)) above = above->Parent().Get();
        if (!above) return;
        const Ref<Body> body = own->GetInParents<Body>();
        if (!body) return;
        listener = body->node;
    }
    // The list's size and both references are read anew each time round, since a handler can
    // change them.
    for (size_t i = 0; listener && other && i < listener->Components().size(); ++i) {
        Component& component = *listener->Components()[i];
        if (!component.Handles(handler) || !component.Live()) continue;
        component.EnsureStarted();
        // Starting the component may itself have disabled it or destroyed the other collider.
        if (component.Live() && other) component.Guarded([&] { (component.*event)(*other); });
    }
}

}  // namespace

Contacts::Pair Contacts::Pair::Of(Collider& a, Collider& b) {
    if (a.serial > b.serial) return Of(b, a);
    // The older serial fills the high half, so sorting goes by the older collider first: serials 3
    // and 7 give 3 << 32 | 7 in either order of arguments.
    return {static_cast<uint64_t>(a.serial) << 32 | b.serial, &a, &b};
}

bool Contacts::Pair::Holds() const {
    // A collider that was disabled and enabled again has a new serial, so an old pair no longer
    // matches it.
    return older && newer && older->Live() && newer->Live() && Of(*older, *newer).serials == serials;
}

void Contacts::Collect(const ColliderGrid& first, const ColliderGrid& second) {
    if (first.Members().size() > second.Members().size()) return Collect(second, first);
    for (Collider* a : first.Members()) {
        second.Search(a->bounds, [&](Collider& b) {
            // Within one grid a pair is found from both sides, and this keeps one of them. The
            // node test also stops a collider from meeting itself.
            if (a->node == b.node || (&first == &second && a->serial > b.serial)) return;
            const auto touches = [&](const Shape& piece) { return b.PiecesOverlap(piece); };
            if (std::ranges::any_of(a->pieces, touches)) current.push_back(Pair::Of(*a, b));
        });
    }
}

void Contacts::Tell(const Pair& pair, Handler handler, void (Component::*event)(Collider&)) {
    Notify(pair.older, pair.newer, handler, event);
    Notify(pair.newer, pair.older, handler, event);
}

void Contacts::Deliver() {
    std::ranges::sort(current, {}, &Pair::serials);
    // Both lists are in the order of their serials, so each is looked up in the other by one walk along it. Handlers
    // add to neither.
    const auto walk = [](const std::vector<Pair>& pairs) {
        return [at = pairs.begin(), end = pairs.end()](const Pair& pair) mutable {
            while (at != end && at->serials < pair.serials) ++at;
            return at != end && at->serials == pair.serials;
        };
    };
    auto inCurrent = walk(current);
    // With 3, 5, 9 before and 5, 8 now, 3 and 9 exit, 5 stays and 8 enters. Exits skip Holds,
    // because a disabled collider must still be reported as gone.
    for (const Pair& pair : previous) {
        if (!inCurrent(pair)) Tell(pair, Handler::OnTriggerExit, &Component::OnTriggerExit);
    }
    auto inPrevious = walk(previous);
    for (const Pair& pair : current) {
        if (!pair.Holds()) continue;
        if (inPrevious(pair)) {
            Tell(pair, Handler::OnTriggerStay, &Component::OnTriggerStay);
        } else {
            Tell(pair, Handler::OnTriggerEnter, &Component::OnTriggerEnter);
        }
    }
    previous.swap(current);
    current.clear();

    std::ranges::sort(collisions, {}, &Pair::serials);
    for (const Pair& pair : collisions) {
        if (pair.Holds()) Tell(pair, Handler::OnCollisionEnter, &Component::OnCollisionEnter);
    }
    collisions.clear();
}
