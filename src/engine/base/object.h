#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

struct ClassInfo;

/// A place in the table of live objects, and which of that place's tenants is meant.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

/// Anything that a Ref can point at: nodes, components and resources. It must be a class's first base.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    Handle GetHandle() const { return handle; }
    /// The field table of the object's own, most derived class.
    const ClassInfo& Class() const { return *classInfo; }

protected:
    /// Makes every Ref to this object test false, ahead of the destructor.
    void Retire();
    /// Keeps a word in the object's slot of the table, beside its generation, for those who hold only its handle to
    /// compare (`HasStanding`) without reaching the object itself. It is 0 when the object is made.
    void SetStanding(uint32_t standing);

    const ClassInfo* classInfo = nullptr;

private:
    friend struct ClassInfo;

    Handle handle;
};

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 0;
    uint32_t standing = 0;
};
/// Slot 0 stays empty. Generations keep counting from launch to launch, so a static Ref never comes back to life.
extern ObjectSlot* objectSlots;
[[noreturn]] void ThrowDeadRef();
}  // namespace detail

/// The live object with that handle, or null.
inline Object* Resolve(Handle handle) {
    const detail::ObjectSlot& slot = detail::objectSlots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

/// Whether the object with that handle lives and keeps that word in its slot: one read of the table, as Resolve.
inline bool HasStanding(Handle handle, uint32_t standing) {
    const detail::ObjectSlot& slot = detail::objectSlots[handle.index];
    return slot.generation == handle.generation && slot.object && slot.standing == standing;
}

/// Asks the processor to start fetching what Resolve reads, for a loop over many handles to call a few ahead.
inline void PrefetchSlot(Handle handle) { __builtin_prefetch(&detail::objectSlots[handle.index]); }

/// The only way to keep another object. It tests false when empty and once its target is destroyed; using it then
/// throws. T may be incomplete wherever the Ref is merely stored, copied or tested, and may be an interface.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    constexpr explicit Ref(Handle handle) : handle(handle) {}
    Ref(T* object) : handle(object ? AsObject(*object).GetHandle() : Handle{}) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(Ref<U> derived)
        : handle(derived.GetHandle()) {}

    /// The target or null. Never keep the pointer past the current step.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(Resolve(handle));
        } else {
            return dynamic_cast<T*>(Resolve(handle));
        }
    }
    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowDeadRef();
        return target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Resolve(handle) != nullptr; }

    /// The same target as a U, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Resolve(handle)) ? Ref<U>(handle) : nullptr;
    }

    Handle GetHandle() const { return handle; }
    /// All dead and empty Refs are equal.
    friend bool operator==(Ref a, Ref b) { return Resolve(a.handle) == Resolve(b.handle); }

private:
    static const Object& AsObject(const T& object) { return dynamic_cast<const Object&>(object); }

    Handle handle;
};

/// Drops the entries whose targets are gone.
template <class List>
void EraseDead(List& refs) {
    erase_if(refs, [](const auto& ref) { return !ref; });
}
