/*
 * Keeps the table that handles are resolved through: each object takes the slot freed last, or a
 * new one, and gives it back when destroyed.
 */
#include "engine/base/object.h"

#include <stdexcept>
#include <vector>

namespace {
// Serves until the first object is made, so that an empty handle resolves to null even before
// `slots` is constructed.
detail::ObjectSlot emptySlot;
std::vector<detail::ObjectSlot> slots(1);
std::vector<uint32_t> freeSlots;
}  // namespace

detail::ObjectSlot* detail::objectSlots = &emptySlot;

void detail::ThrowDeadRef() { throw std::runtime_error("used a reference that is empty or whose target is gone"); }

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(slots.size());
        slots.emplace_back();
        // Growth may move the table, so the shared pointer is renewed.
        detail::objectSlots = slots.data();
    }
    detail::ObjectSlot& slot = slots[freeSlots.back()];
    slot.object = this;
    slot.standing = 0;
    // The raised generation makes the handles of the slot's earlier tenants stale.
    handle = {freeSlots.back(), ++slot.generation};
    freeSlots.pop_back();
}

void Object::Retire() { slots[handle.index].object = nullptr; }

void Object::SetStanding(uint32_t standing) { slots[handle.index].standing = standing; }

Object::~Object() {
    Retire();
    freeSlots.push_back(handle.index);
}
