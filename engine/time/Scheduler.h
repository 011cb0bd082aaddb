#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/time/Sequence.h"
#include "engine/time/SequenceHandle.h"

namespace eng {

class Time;

// Runs timed sequences and delayed calls. The runtime owns one and ticks it
// once per frame, after Update.
//
// Timing: a sequence that suspends in frame F is first looked at by the tick
// of a later frame, so `co_await NextFrame()` always means the next frame,
// whether the sequence was started in Update (before this frame's tick), from
// a late callback (after it) or by another sequence during the tick. Start
// reads the frame in progress from Time::Current(); the ticks read it from
// the Time they are given (the runtime passes the same one).
//
// Sequences may start and stop any sequence, themselves included, from inside
// a tick. A stopped sequence is never resumed again and its frame (with its
// locals) is destroyed at once, except a sequence that is running right now,
// i.e. one that stops itself or a sequence up the chain of Starts that led
// here: it runs on until it next waits (or ends) and is destroyed there.
//
// Ticks do not allocate. Making a sequence does (its frame, whether it is
// started or awaited as a child), and so does Start when the list outgrows
// its reserve.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the sequence up to its first co_await now, then on the ticks its
    // waits come due. The owner is only compared, never dereferenced (see
    // StopOwnedBy). An empty sequence gives an empty handle.
    SequenceHandle Start(Sequence sequence, const void* owner);

    // Calls fn once `seconds` of game time (or unscaled time) have passed.
    SequenceHandle Invoke(std::function<void()> fn, float seconds, const void* owner);
    SequenceHandle InvokeRealtime(std::function<void()> fn, float seconds, const void* owner);

    // Resumes every sequence whose wait is due this frame, in the order they
    // were started. Sequences started during the tick are first looked at by
    // the next one. Must not be called from inside a sequence.
    void Tick(const Time& time);

    // Stale or empty handles are ignored.
    void Stop(SequenceHandle handle);
    // The scene calls this when the owner object is disabled or destroyed.
    void StopOwnedBy(const void* owner);
    void StopAll();

    bool IsRunning(SequenceHandle handle) const;
    size_t RunningCount() const;

private:
    struct Entry {
        uint64_t id = 0;
        const void* owner = nullptr;
        Sequence::Handle root;       // null once finished or stopped
        int64_t suspendedFrame = 0;  // frame in which it last suspended
        bool resuming = false;       // its code is on the stack right now
        bool stopRequested = false;  // stop once it suspends
    };

    bool IsAlive(const Entry& entry) const { return entry.root && !entry.stopRequested; }
    size_t IndexOf(uint64_t id) const;  // entries_.size() when absent
    int64_t FrameInProgress() const;
    bool IsDue(size_t index, const Time& time);
    void Resume(size_t index);
    void AfterRun(size_t index);
    void StopAt(size_t index);
    void Finish(size_t index);
    void CompactIfIdle();

    // Kept in start order, so ids are ascending and IndexOf can bisect.
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    const Time* tickTime_ = nullptr;  // set during Tick
    int busy_ = 0;                    // user code on the stack: do not compact
    bool closing_ = false;
};

}  // namespace eng
