/*
 * Passes control along a chain of awaited coroutines and manages who owns their frames. Awaiting a
 * child makes it the root's leaf, the frame to resume next; when it finishes, the leaf moves back
 * to its parent. A Sequence destroys its frame unless Release has handed it on.
 */
#include "engine/time/Sequence.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/time/FramePool.h"

namespace eng {

void* Sequence::promise_type::operator new(std::size_t size) {
    return FramePool::Allocate(size);
}

void Sequence::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    FramePool::Free(frame, size);
}

Sequence::Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

Sequence::Handle Sequence::Release() {
    return std::exchange(handle_, nullptr);
}

Sequence::ChildAwaiter Sequence::operator co_await() && noexcept {
    // The handle is only lent: the awaited Sequence still owns the child's frame and destroys it.
    return ChildAwaiter(handle_);
}

Sequence Sequence::promise_type::get_return_object() noexcept {
    leaf_ = Handle::from_promise(*this);
    return Sequence(leaf_);
}

Sequence::promise_type::FinalAwaiter Sequence::promise_type::final_suspend() const noexcept {
    return {};
}

void Sequence::promise_type::unhandled_exception() {
    // Marked on the root before final_suspend runs, which then leaves the parent suspended instead
    // of resuming it as if the child had succeeded.
    root_->failed_ = true;
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(std::string("Sequence ended by an exception: ") + error.what());
    } catch (...) {
        Log::Error("Sequence ended by an exception of unknown type");
    }
}

// A finished child hands control straight back to its parent (symmetric
// transfer, so long chains do not grow the stack). A root, or any frame of a
// chain that failed, returns to whoever resumed it: the Scheduler.
coro::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(Handle finishing) const noexcept {
    promise_type& promise = finishing.promise();
    if (!promise.continuation_ || promise.root_->failed_) return coro::noop_coroutine();
    promise.root_->leaf_ = promise.continuation_;
    return promise.continuation_;
}

coro::coroutine_handle<> Sequence::ChildAwaiter::await_suspend(Handle parent) const noexcept {
    promise_type& child = child_.promise();
    // Copying the parent's root works at any depth: if A awaits B and B awaits C, C's root is A.
    // It must come first, because the leaf is set through it.
    child.root_ = parent.promise().root_;
    child.continuation_ = parent;
    child.root_->leaf_ = child_;
    return child_;
}

}  // namespace eng
