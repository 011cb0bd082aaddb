#pragma once
#include <cstddef>

#include "engine/time/Coroutine.h"
#include "engine/time/FramePool.h"
#include "engine/time/SequenceWait.h"

namespace eng {

// A timed sequence: a coroutine that reads as a numbered list of steps.
//
//     Sequence Door::Appear(float walkTime) {
//         co_await Wait(walkTime);
//         Uninteract();
//     }
//     scheduler.Start(Appear(d), this);
//
// A sequence does nothing until it is handed to a Scheduler, which runs it to
// its first co_await at once and then resumes it on the ticks its waits come
// due (see SequenceWait for exactly when).
//
// Parameters are taken by value and copied into the coroutine's frame: a
// sequence must never hold a reference or pointer to a caller's local,
// because it outlives the call that made it. Refer to other objects through
// Ref<T>, and re-check them after every co_await. A member sequence holds
// `this`, which is safe only because it is started with its own object as
// owner and so stops when that object is disabled or destroyed.
//
// `co_await Child(...)` runs another sequence to its end before going on; its
// waits count as the parent's. Stopping the parent destroys the child too.
//
// An exception escaping the body (or a child's) is logged as one error line
// and ends the whole sequence; the game goes on.
class [[nodiscard]] Sequence {
public:
    class promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept;
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // False once handed to a Scheduler (or moved from).
    bool valid() const { return bool(handle_); }

    class ChildAwaiter;
    ChildAwaiter operator co_await() && noexcept;

private:
    friend class Scheduler;

    // Gives up ownership of the frame; the Scheduler takes it.
    Handle Release();

    explicit Sequence(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// The state every sequence frame carries. A nested child points at the
// outermost sequence (its root), which holds the one wait the chain is
// blocked on and which frame to resume when it comes due.
class Sequence::promise_type {
public:
    Sequence get_return_object() noexcept;
    coro::suspend_always initial_suspend() const noexcept { return {}; }
    class FinalAwaiter;
    FinalAwaiter final_suspend() const noexcept;
    void return_void() const noexcept {}
    void unhandled_exception();

    // Frames come from a pool, so short sequences started during play allocate nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;

    // Called by SequenceWait when the chain suspends on it.
    void Arm(SequenceWait&& wait) { root_->wait_ = std::move(wait); }

    // Root side, read by the Scheduler.
    SequenceWait& wait() { return wait_; }
    Handle leaf() const { return leaf_; }
    bool failed() const { return failed_; }

private:
    friend class Sequence::ChildAwaiter;

    promise_type* root_ = this;
    Handle continuation_;              // the parent to go on with, for a child
    Handle leaf_;                      // root only: innermost frame, the one to resume
    SequenceWait wait_ = NextFrame();  // root only
    bool failed_ = false;              // root only: an exception ended the chain
};

class Sequence::promise_type::FinalAwaiter {
public:
    bool await_ready() const noexcept { return false; }
    coro::coroutine_handle<> await_suspend(Handle finishing) const noexcept;
    void await_resume() const noexcept {}
};

class Sequence::ChildAwaiter {
public:
    explicit ChildAwaiter(Handle child) : child_(child) {}
    bool await_ready() const noexcept { return !child_ || child_.done(); }
    coro::coroutine_handle<> await_suspend(Handle parent) const noexcept;
    void await_resume() const noexcept {}

private:
    Handle child_;
};

}  // namespace eng
