/*
 * Recycles memory blocks through locked free lists, one per size class. Free pushes a block on its
 * list and Allocate pops it, so both must be given the same size for a block.
 */
#include "engine/time/FramePool.h"

#include <mutex>
#include <new>

namespace eng {

namespace {

struct FreeBlock {
    FreeBlock* next;
};

constexpr std::size_t kClasses = FramePool::kLargest / FramePool::kClassSize;

// Kept for the program's life: frames given back at exit stay reachable.
struct Lists {
    std::mutex mutex;
    FreeBlock* heads[kClasses] = {};
};

Lists& lists() {
    static Lists* pool = new Lists;
    return *pool;
}

std::size_t ClassOf(std::size_t size) {
    // Rounds up to a zero-based class: 1 to 64 bytes give 0, 65 gives 1, 4096 gives 63.
    return (size + FramePool::kClassSize - 1) / FramePool::kClassSize - 1;
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    const std::size_t c = ClassOf(size);
    Lists& pool = lists();
    {
        const std::lock_guard<std::mutex> lock(pool.mutex);
        if (FreeBlock* block = pool.heads[c]) {
            pool.heads[c] = block->next;
            return block;
        }
    }
    // Allocates the whole class size, since the block may later serve any size in its class.
    return ::operator new((c + 1) * kClassSize);
}

void FramePool::Free(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(frame);
        return;
    }
    auto* block = static_cast<FreeBlock*>(frame);
    const std::size_t c = ClassOf(size);
    Lists& pool = lists();
    const std::lock_guard<std::mutex> lock(pool.mutex);
    block->next = pool.heads[c];
    pool.heads[c] = block;
}

}  // namespace eng
