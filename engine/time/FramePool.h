#pragma once
#include <cstddef>

namespace eng {

// Where sequence frames live. Short sequences start and end all through
// play (an appear, a blink, a flash of thunder); freed frames are kept in
// lists by size and handed out again, so a steady frame asks the heap for
// nothing. Each thread has its own lists. Under AddressSanitizer frames come
// from the heap, so a frame used after its end is still caught.
class FramePool {
public:
    static constexpr std::size_t kGrain = 64;
    static constexpr std::size_t kLargest = 4096;  // larger frames come from the heap

    static void* Allocate(std::size_t size);
    static void Free(void* frame, std::size_t size) noexcept;
    // Frames kept for reuse on this thread.
    static std::size_t KeptCount();
    // False under AddressSanitizer, where every frame comes from the heap.
    static bool Pooled();
};

}  // namespace eng
