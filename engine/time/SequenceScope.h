#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/time/Scheduler.h"
#include "engine/time/Sequence.h"
#include "engine/time/SequenceHandle.h"

namespace eng {

// The sequences something shorter-lived than their object started, e.g. a
// state of a state machine. Every sequence started through the scope still
// belongs to its object (and stops with it); StopAll stops them all at once,
// which is what a state machine does when it leaves the state, before the
// state's Exit runs. A scope must not outlive the scheduler it started on.
class SequenceScope {
public:
    SequenceScope() = default;
    ~SequenceScope();
    SequenceScope(const SequenceScope&) = delete;
    SequenceScope& operator=(const SequenceScope&) = delete;

    SequenceHandle Start(Scheduler& scheduler, Sequence sequence, const void* owner);
    SequenceHandle Invoke(Scheduler& scheduler, std::function<void()> fn, float seconds, const void* owner);

    // Stops every sequence started through the scope that still runs. A
    // sequence started while they stop (by a destructor) is stopped too.
    void StopAll();
    size_t RunningCount() const;

private:
    SequenceHandle Keep(Scheduler& scheduler, SequenceHandle handle);

    Scheduler* scheduler_ = nullptr;
    std::vector<SequenceHandle> handles_;
};

}  // namespace eng
