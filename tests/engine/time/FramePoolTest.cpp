#include "engine/time/FramePool.h"

#include <gtest/gtest.h>

#include <cstring>

namespace eng {
namespace {

// A frame given back is the next one handed out for a size of its class, so
// a sequence restarted every few frames reuses its frame instead of asking
// the heap; sizes of other classes, and oversized frames, never share one.
TEST(FramePool, AGivenBackFrameServesTheNextOfItsClassAndNoOther) {
    void* first = FramePool::Allocate(200);
    std::memset(first, 0xab, 200);
    FramePool::Free(first, 200);
    void* again = FramePool::Allocate(193);  // same class of 64-byte blocks
    EXPECT_EQ(again, first);
    std::memset(again, 0xcd, 193);  // the whole size is usable

    void* other = FramePool::Allocate(100);  // another class: a block of its own
    EXPECT_NE(other, again);
    FramePool::Free(other, 100);
    FramePool::Free(again, 193);

    void* big = FramePool::Allocate(FramePool::kLargest + 1);
    std::memset(big, 0, FramePool::kLargest + 1);
    FramePool::Free(big, FramePool::kLargest + 1);
    void* next = FramePool::Allocate(FramePool::kLargest);
    std::memset(next, 0, FramePool::kLargest);
    FramePool::Free(next, FramePool::kLargest);
}

}  // namespace
}  // namespace eng
