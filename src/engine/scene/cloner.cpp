/*
 * Duplicates a node tree in three passes, joined by the `copy` pointer that each original node
 * holds meanwhile. CopyTree builds the nodes and sets the pointers, RemapTree uses them to
 * redirect references, and Forget clears them. Remapping has to wait for the whole tree, since a
 * field may refer to a node that is copied later.
 */
#include "engine/scene/cloner.h"

#include "engine/scene/component.h"

static void CopyFields(const Component& from, Component& to) {
    for (const Field& field : from.Class().Fields()) {
        const Type& type = field.GetType();
        // Raw bytes do only for trivial types; a string or vector copied that way would share its
        // storage with the original, so other types use their own assignment.
        if (type.trivial) {
            std::memcpy(field.Address(&to), field.Address(&from), type.size);
        } else {
            type.assign(field.Address(&to), field.Address(&from));
        }
    }
}

std::unique_ptr<Node> Cloner::Copy(const Node& original) {
    std::unique_ptr<Node> copy(CopyTree(original));
    RemapTree(*copy);
    Forget(original);
    return copy;
}

Node* Cloner::CopyTree(const Node& original) {
    Node* copy = original.copy = new Node;
    copy->name = original.name;
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf = original.activeSelf;
    copy->localPosition = original.localPosition;
    copy->localRotation = original.localRotation;
    copy->localScale = original.localScale;

    copy->components.reserve(original.components.size());
    for (const auto& component : original.components) {
        // Twins are attached in the order of the originals, because Counterpart finds a twin by
        // its index.
        Component& twin = copy->Attach(component->Class());
        // Set directly: SetEnabled would also run Reconcile, and the copy is not to be woken yet.
        twin.enabled = component->enabled;
        CopyFields(*component, twin);
    }
    copy->children.reserve(original.children.size());
    for (const Node* child : original.children) {
        if (!child->doomed) CopyTree(*child)->Link(copy);
    }
    return copy;
}

void Cloner::RemapTree(Node& copy) {
    for (const auto& component : copy.components) RemapFields(component->Class(), component.get());
    for (Node* child : copy.children) RemapTree(*child);
}

void Cloner::RemapFields(const ClassInfo& info, void* owner) {
    for (const Field& field : info.Fields()) {
        const Type& type = field.GetType();
        if (type.holdsRefs) Remap(type, field.Address(owner));
    }
}

void Cloner::Remap(const Type& type, void* value) {
    // Recurses until it meets a reference: for a list of structs, the last branch visits the
    // elements, the struct branch their fields, and this one each handle.
    if (type.kind == Kind::Ref) {
        Handle& handle = *static_cast<Handle*>(value);
        handle = Counterpart(handle);
    } else if (type.kind == Kind::Struct) {
        RemapFields(type.target(), value);
    } else {
        for (size_t i = 0; i < type.count(value); ++i) Remap(*type.element, type.at(value, i));
    }
}

Handle Cloner::Counterpart(Handle handle) {
    const Object* target = Resolve(handle);
    // A target outside the copied tree has no `copy`, so its handle stays as it is and the copy
    // shares that target with the original.
    if (const auto* node = dynamic_cast<const Node*>(target)) return node->copy ? node->copy->GetHandle() : handle;

    const auto* component = dynamic_cast<const Component*>(target);
    if (!component || !component->node->copy) return handle;
    const auto& siblings = component->node->components;
    const auto index = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get) - siblings.begin();
    return component->node->copy->components[index]->GetHandle();
}

void Cloner::Forget(const Node& original) {
    original.copy = nullptr;
    for (const Node* child : original.children) Forget(*child);
}
