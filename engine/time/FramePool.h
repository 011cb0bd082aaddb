#pragma once
#include <cstddef>

namespace eng {

// Where coroutine frames live: a free list per size class, so that starting
// a sequence on a steady frame takes a frame some earlier sequence gave back
// instead of asking the heap. Frames larger than the biggest class, and
// first uses of a class, come from the heap; nothing is returned to it.
// Sequences run on the main thread, but the lists are locked all the same.
class FramePool {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* frame, std::size_t size) noexcept;

    // Blocks of one size class and the largest size pooled.
    static constexpr std::size_t kClassSize = 64;
    static constexpr std::size_t kLargest = 4096;
};

}  // namespace eng
