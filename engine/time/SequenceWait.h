#pragma once
#include <functional>
#include <utility>

#include "engine/time/Coroutine.h"

namespace eng {

class Time;

// What a timed sequence is waiting for; the value of `co_await Wait(1.5f)`
// and its siblings below. Every wait suspends: the earliest a sequence can
// go on is the Scheduler's tick of the next frame, so a wait of 0 seconds or
// 0 frames never lets a loop spin within one frame.
//
// From that next tick on, the Scheduler calls Advance once per tick:
//  - seconds waits add that frame's delta and are due once the sum reaches
//    the requested seconds (so Wait(s) resumes in the first frame whose
//    accumulated deltaTime is >= s; a wait of s <= 0 resumes at the next
//    tick, even while paused);
//  - frame waits are due at the n-th tick;
//  - a condition is tested once per tick and is due the first time it is
//    true.
class SequenceWait {
public:
    static SequenceWait Seconds(double seconds);
    static SequenceWait RealtimeSeconds(double seconds);
    static SequenceWait Frames(int frames);
    static SequenceWait Until(std::function<bool()> condition);

    // Called by the Scheduler once per tick; true when the sequence may go on.
    // A condition that throws lets the exception through.
    bool Advance(const Time& time);

    // The awaiter side. The wait moves into the sequence's promise, which
    // keeps it for the Scheduler.
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    void await_suspend(coro::coroutine_handle<Promise> waiting) noexcept {
        waiting.promise().Arm(std::move(*this));
    }
    void await_resume() const noexcept {}

private:
    enum class Kind { ScaledSeconds, UnscaledSeconds, Frames, Condition };

    explicit SequenceWait(Kind kind) : kind_(kind) {}

    Kind kind_ = Kind::Frames;
    double seconds_ = 0.0;
    double elapsed_ = 0.0;
    int framesLeft_ = 1;
    std::function<bool()> condition_;
};

// Game time (scaled by timeScale): never finishes while paused, unless 0.
inline SequenceWait Wait(float seconds) {
    return SequenceWait::Seconds(seconds);
}
// Unscaled time (Time::unscaledDeltaTime, capped like it): runs on while paused.
inline SequenceWait WaitRealtime(float seconds) {
    return SequenceWait::RealtimeSeconds(seconds);
}
// Resumes at the n-th tick from now; n < 1 counts as 1.
inline SequenceWait WaitFrames(int frames) {
    return SequenceWait::Frames(frames);
}
inline SequenceWait NextFrame() {
    return SequenceWait::Frames(1);
}
// Tested once per tick, starting with the next one.
inline SequenceWait WaitUntil(std::function<bool()> condition) {
    return SequenceWait::Until(std::move(condition));
}

}  // namespace eng
