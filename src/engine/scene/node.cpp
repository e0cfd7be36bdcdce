/*
 * Keeps the scene tree and the state that flows down it: who is whose child, which nodes are on,
 * and which are dying. A change is first written on one node and then carried to its descendants,
 * and a walk stops where nothing would change. Components are told only after the tree is
 * consistent again. Searches walk the same lists depth-first, and the pose caches are only marked
 * stale here.
 */
#include "engine/scene/node.h"

#include "engine/base/line_slots.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

STRUCT(Node);

void* Node::operator new(size_t size) { return LineSlots::Take(size); }

void Node::operator delete(void* place, size_t size) noexcept { LineSlots::Give(place, size); }

Node::Node() { classInfo = &ClassOf<Node>(); }

Node::~Node() {
    for (Node* child : children) delete child;
}

// The parentless root is left out, because Parent() is already empty for the nodes directly below
// it.
std::string Node::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Node::SetActive(bool on) {
    if (std::exchange(activeSelf, on) != on) UpdateActivity();
}

// Under an inactive parent only activeSelf changes. The node then goes on later, when Switch comes
// down from an ancestor.
void Node::UpdateActivity() {
    const bool shouldBeActive = activeSelf && parent && parent->active && Resolve(GetHandle());
    if (shouldBeActive == active) return;

    std::vector<Component*> affected;
    affected.reserve(16);
    Switch(shouldBeActive, affected);
    ReconcileInOrder(affected);
}

/// The whole subtree is switched before any of its components hears of it.
void Node::Switch(bool on, std::vector<Component*>& affected) {
    active = on;
    // Without the jump, drawing could blend from where the node was before it was switched.
    Snap();
    for (const auto& component : components) {
        if (!on) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (Node* child : children) {
        // A child whose own switch is off is inactive already, and so is all below it, so its
        // branch needs no visit either way.
        if (child->activeSelf) child->Switch(on, affected);
    }
}

void Node::ReconcileInOrder(std::vector<Component*>& affected) {
    auto order = [](const Component* component) { return component->Class().order; };
    // A stable sort keeps components of equal order as Switch collected them, a parent's before
    // its children's.
    if (!std::ranges::is_sorted(affected, {}, order)) std::ranges::stable_sort(affected, {}, order);
    for (Component* component : affected) component->Reconcile();
}

Ref<Node> Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Of siblings with the same name only the first is followed, even if the rest of the path
    // exists only under another. For "a/b" this looks for "a" and recurses with "b".
    const auto child = std::ranges::find(children, path.substr(0, slash), &Node::name);
    if (child == children.end()) return {};
    return slash == path.npos ? *child : (*child)->Find(path.substr(slash + 1));
}

void Node::Link(Node* newParent) {
    if (parent) {
        // The newest children come and go most often.
        auto& siblings = parent->children;
        // The base of a reverse iterator lies one past its element, hence the - 1: for B in A, B,
        // C it points at C. The node must be in the list.
        siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    }
    parent = newParent;
    if (parent) parent->children.push_back(this);
}

void Node::SetParent(Ref<Node> newParent) { Reparent(newParent, true); }
void Node::SetParentKeepingLocal(Ref<Node> newParent) { Reparent(newParent, false); }

void Node::Reparent(Ref<Node> newParent, bool keepWorldPose) {
    Node& target = newParent ? *newParent : Service<Scene>().Root();
    if (&target == parent) return;
    if (target.IsInside(*this)) Fail("{} cannot become a child of {}", Path(), target.Path());

    if (keepWorldPose) {
        // All world values are read before Link, while they still go through the old parent.
        const Vec3 scale = WorldScale(), parentScale = target.WorldScale();
        localPosition = target.ToLocal(Position());
        localRotation = glm::conjugate(target.Rotation()) * Rotation();
        for (int axis = 0; axis < 3; ++axis) {
            // A world scale of 6 under a parent scale of 2 gives 3. On an axis where the parent's
            // scale is 0 no quotient exists, so the local scale stays.
            if (parentScale[axis] != 0) localScale[axis] = scale[axis] / parentScale[axis];
        }
        // The fields were written directly, past the setters that would set this flag.
        ownStale = true;
    }
    Link(&target);
    // The new parent's staleBelow may already claim that every child is stale, so the newcomer
    // must be stale too, or later moves would pass it by.
    MarkStale(staleOrigin | staleAxes);
    Snap();
    // Comes before the components are told, so that they already see whether the node is dying
    // under its new parent. Moving out of a dying parent revives a node that is not doomed itself.
    InheritFate();
    // By index, since a component may add others when its parent changes. NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0; i < components.size(); ++i) components[i]->OnParentChanged();
    UpdateActivity();
}

int Node::SiblingIndex() const { return std::ranges::find(parent->children, this) - parent->children.begin(); }

void Node::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The node is already out of the list, so the size counts only the others: index 5 among three
    // siblings is clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
}

bool Node::IsInside(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsInside(ancestor)); }

Component& Node::Attach(const ClassInfo& info) {
    Component& component = *components.emplace_back(static_cast<Component*>(info.Create().release()));
    component.node = this;
    component.dying = dying;
    NoteHandlers(components.size() - 1, info.handlers);
    return component;
}

// Rebuilt from nothing, since a removal shifts the places of later components and another
// component may still need the same bit.
void Node::RecountHandlers() {
    handled = 0;
    hearsMoves = 0;
    for (size_t i = 0; i < components.size(); ++i) NoteHandlers(i, components[i]->Class().handlers);
}

void Node::NoteHandlers(size_t index, uint32_t handlers) {
    handled |= handlers;
    if (handlers >> static_cast<int>(Handler::OnMoved) & 1) {
        // The component at place 3 sets bit 3, while those at 15 and 17 share bit 15.
        hearsMoves |= uint16_t(1u << std::min(index, laterHearMoves));
    }
}

void Node::Wake(Component& component) { component.Reconcile(); }

bool Node::Send(std::string_view operationName, std::span<const std::string> arguments) {
    bool received = false;
    // By index, since an operation may add components. NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0; i < components.size(); ++i) {
        // The reference is to the component itself, not its slot in the vector, so it survives the
        // vector's growth.
        Component& component = *components[i];
        const Operation* operation = component.Class().FindOperation(operationName, arguments.size());
        if (!operation) continue;
        // A dying component counts as a receiver, though its operation is not run.
        received = true;
        if (!component.dying) component.Guarded([&] { operation->invoke(component, arguments); });
    }
    return received;
}

Handle Node::FindComponent(Match match) const {
    for (const auto& component : components) {
        if (match(*component)) return component->GetHandle();
    }
    return {};
}

Handle Node::FindInChildren(Match match, Inactive inactive) const {
    Handle found = FindComponent(match);
    for (auto child = children.begin(); found == Handle{} && child != children.end(); ++child) {
        if ((*child)->activeSelf || inactive == Inactive::Include) found = (*child)->FindInChildren(match, inactive);
    }
    return found;
}

std::vector<Handle> Node::FindAllInChildren(Match match, Inactive inactive) const {
    std::vector<Handle> found;
    CollectInChildren(match, inactive, found);
    return found;
}

void Node::CollectInChildren(Match match, Inactive inactive, std::vector<Handle>& found) const {
    for (const auto& component : components) {
        if (match(*component)) found.push_back(component->GetHandle());
    }
    for (const Node* child : children) {
        if (child->activeSelf || inactive == Inactive::Include) child->CollectInChildren(match, inactive, found);
    }
}

Handle Node::FindInParents(Match match) const {
    const Handle found = FindComponent(match);
    return found == Handle{} && parent ? parent->FindInParents(match) : found;
}

/// A node dies with its parent, unless it is moved out in time.
void Node::InheritFate() {
    const bool shouldDie = doomed || (parent && parent->dying);
    // With an unchanged result the descendants are right already, so the walk ends here.
    if (std::exchange(dying, shouldDie) == shouldDie) return;
    NoteStanding();
    for (const auto& component : components) component->dying = dying || component->removed;
    for (Node* child : children) child->InheritFate();
}

void Node::Destroy() {
    // Repeated calls stop here, so the node is queued once.
    if (std::exchange(doomed, true)) return;
    InheritFate();
    Service<Scene>().doomedNodes.push_back(this);
}

void Node::DestroyAfter(float seconds) { Service<Scheduler>().DestroyAfter(*this, seconds); }

void Node::DestroyNow() { Service<Scene>().Demolish(*this); }

void Node::DestroyChildren() {
    // Destroy only marks and queues, so the list does not change under this loop.
    for (Node* child : children) child->Destroy();
}

void Node::Keep() {
    SetParent({});
    kept = true;
}

void Node::CancelPending() {
    // Raised before NoteStanding copies it to the slot: going from 2 to 3 on a living node changes
    // the slot from 4 to 6, and LivesIn for epoch 2 turns false.
    ++epoch;
    NoteStanding();
    destruction = 0;
    for (const auto& component : components) {
        component->CancelCalls();
        component->StopRoutines();
    }
    for (Node* child : children) child->CancelPending();
}
