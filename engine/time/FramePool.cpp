#include "engine/time/FramePool.h"

#include <array>
#include <new>

namespace eng {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kClasses = FramePool::kLargest / FramePool::kGrain;

struct FreeFrame {
    FreeFrame* next;
};

struct Lists {
    std::array<FreeFrame*, kClasses> heads{};
    std::size_t kept = 0;
    ~Lists() {
        for (FreeFrame*& head : heads) {
            while (head) {
                FreeFrame* next = head->next;
                ::operator delete(head);
                head = next;
            }
        }
    }
};

Lists& ThreadLists() {
    thread_local Lists lists;
    return lists;
}

// 1..kClasses for sizes the pool keeps, 0 for the heap's.
std::size_t ClassOf(std::size_t size) {
    if (!kPooled || size == 0 || size > FramePool::kLargest) return 0;
    return (size + FramePool::kGrain - 1) / FramePool::kGrain;
}

}  // namespace

void* FramePool::Allocate(std::size_t size) {
    const std::size_t cls = ClassOf(size);
    if (cls == 0) return ::operator new(size);
    Lists& lists = ThreadLists();
    if (FreeFrame* frame = lists.heads[cls - 1]) {
        lists.heads[cls - 1] = frame->next;
        --lists.kept;
        return frame;
    }
    const std::size_t classBytes = cls * kGrain;
    return ::operator new(classBytes);
}

void FramePool::Free(void* frame, std::size_t size) noexcept {
    const std::size_t cls = ClassOf(size);
    if (cls == 0) {
        ::operator delete(frame);
        return;
    }
    Lists& lists = ThreadLists();
    auto* node = static_cast<FreeFrame*>(frame);
    node->next = lists.heads[cls - 1];
    lists.heads[cls - 1] = node;
    ++lists.kept;
}

bool FramePool::Pooled() {
    return kPooled;
}

std::size_t FramePool::KeptCount() {
    return ThreadLists().kept;
}

}  // namespace eng
