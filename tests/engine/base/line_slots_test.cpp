#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/base/line_slots.h"

namespace {

bool OnALine(const void* place) { return reinterpret_cast<uintptr_t>(place) % LineSlots::line == 0; }

}  // namespace

// Sizes of one line, of a few, of the most that have slots and of more, many of each, past the end of a block.
TEST(LineSlots, GiveEachObjectRoomOfItsOwnAtTheStartOfALine) {
    for (const size_t size : {1, 64, 65, 208, 376, 1024, 1025, 5000}) {
        std::vector<char*> taken;
        for (int i = 0; i < 150; ++i) {
            auto* const place = static_cast<char*>(LineSlots::Take(size));
            ASSERT_TRUE(OnALine(place)) << size;
            place[0] = place[size - 1] = char(i);  // The whole size is there to be written.
            taken.push_back(place);
        }
        for (size_t i = 0; i < taken.size(); ++i) {
            EXPECT_EQ(taken[i][0], char(i)) << size;
            EXPECT_EQ(taken[i][size - 1], char(i)) << size;
        }
        for (char* place : taken) LineSlots::Give(place, size);
    }
    LineSlots::Give(nullptr, 64);
}

#if !defined(__SANITIZE_ADDRESS__)
// Under the address sanitizer each object has memory of its own.
TEST(LineSlots, TakeTheRoomGivenBackLastOfTheSameSize) {
    void* const first = LineSlots::Take(300);
    void* const other = LineSlots::Take(100);
    LineSlots::Give(first, 300);
    EXPECT_EQ(LineSlots::Take(290), first);  // 290 and 300 bytes both take five lines.
    LineSlots::Give(first, 290);
    LineSlots::Give(other, 100);
}
#endif
