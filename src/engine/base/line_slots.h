#pragma once

#include <cstddef>
#include <mutex>

/// Room for objects of one size, each at the start of a cache line, in blocks that are kept for the rest of the run.
/// An object made takes the room of the one of its size freed last, or else the next in the newest block, so that the
/// objects made together, such as a monster's nodes, lie together on few pages. A class hands its objects to it from
/// its own `operator new` and `operator delete`:
///
///     static void* operator new(size_t size) { return LineSlots::Take(size); }
///     static void operator delete(void* place, size_t size) noexcept { LineSlots::Give(place, size); }
///
/// Under the address sanitizer each object has memory of its own, so that a use after free is still caught.
class LineSlots {
public:
    static constexpr size_t line = 64;

    static void* Take(size_t size);
    /// `size` is the one that Take was given.
    static void Give(void* place, size_t size) noexcept;

private:
    struct Free {
        Free* next;
    };
    /// Objects of up to so many lines have slots; larger ones are placed by the library, on a line of their own.
    static constexpr size_t mostLines = 16;
    static constexpr size_t perBlock = 64;

    /// Never destroyed, so that objects may outlive the other statics.
    static LineSlots& Of(size_t lines);
    explicit LineSlots(size_t lines) : slot(lines * line) {}
    void* TakeOne();
    void GiveOne(void* place) noexcept;

    size_t slot;
    std::mutex mutex;
    Free* free = nullptr;
};
