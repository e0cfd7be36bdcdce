/*
 * Rounds each size up to whole cache lines and serves it from the free list for that number of
 * lines, which has a mutex of its own. A free place holds the link to the next one in its own
 * bytes. Zero and large sizes go to the aligned global operators instead.
 */
#include "engine/base/line_slots.h"

#include <array>
#include <cstdlib>
#include <new>
#include <utility>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool ownSlots = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool ownSlots = false;
#else
constexpr bool ownSlots = true;
#endif
#else
constexpr bool ownSlots = true;
#endif

// 1 to 64 bytes make 1 line, 65 make 2, and 0 makes 0.
size_t LinesOf(size_t size) { return (size + LineSlots::line - 1) / LineSlots::line; }

}  // namespace

void* LineSlots::Take(size_t size) {
    const size_t lines = LinesOf(size);
    if (!ownSlots || lines == 0 || lines > mostLines) return ::operator new(size, std::align_val_t(line));
    return Of(lines).TakeOne();
}

void LineSlots::Give(void* place, size_t size) noexcept {
    if (!place) return;
    const size_t lines = LinesOf(size);
    // This test must match the one in Take, or a place goes back to the wrong allocator.
    if (!ownSlots || lines == 0 || lines > mostLines) return ::operator delete(place, std::align_val_t(line));
    Of(lines).GiveOne(place);
}

LineSlots& LineSlots::Of(size_t lines) {
    using All = std::array<LineSlots*, mostLines + 1>;
    static const All all = [] {
        All made{};
        for (size_t i = 1; i <= mostLines; ++i) made[i] = new LineSlots(i);
        return made;
    }();
    return *all[lines];
}

void* LineSlots::TakeOne() {
    const std::scoped_lock lock(mutex);
    if (!free) {
        auto* const block = static_cast<std::byte*>(std::aligned_alloc(line, slot * perBlock));
        if (!block) throw std::bad_alloc();
        // Counts down so that the block's lowest place ends up at the head and places go out in
        // rising order.
        for (size_t i = perBlock; i-- > 0;) free = new (block + i * slot) Free{free};
    }
    return std::exchange(free, free->next);
}

void LineSlots::GiveOne(void* place) noexcept {
    const std::scoped_lock lock(mutex);
    free = new (place) Free{free};
}
