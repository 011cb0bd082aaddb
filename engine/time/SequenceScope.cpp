#include "engine/time/SequenceScope.h"

#include <algorithm>
#include <utility>

namespace eng {

SequenceScope::~SequenceScope() {
    StopAll();
}

SequenceHandle SequenceScope::Start(Scheduler& scheduler, Sequence sequence, const void* owner) {
    return Keep(scheduler, scheduler.Start(std::move(sequence), owner));
}

SequenceHandle SequenceScope::Invoke(Scheduler& scheduler, std::function<void()> fn, float seconds, const void* owner) {
    return Keep(scheduler, scheduler.Invoke(std::move(fn), seconds, owner));
}

SequenceHandle SequenceScope::Keep(Scheduler& scheduler, SequenceHandle handle) {
    if (scheduler_ != &scheduler) {
        StopAll();  // a scope speaks to one scheduler at a time
        scheduler_ = &scheduler;
    }
    // Finished ones are dropped here, so a state entered often keeps a short list.
    std::erase_if(handles_, [&scheduler](SequenceHandle kept) { return !scheduler.IsRunning(kept); });
    if (handle && scheduler.IsRunning(handle)) handles_.push_back(handle);
    return handle;
}

void SequenceScope::StopAll() {
    if (!scheduler_) return;
    // Stopping runs destructors, which may start more here: those go too.
    while (!handles_.empty()) {
        std::vector<SequenceHandle> batch;
        batch.swap(handles_);
        for (const SequenceHandle handle : batch)
            scheduler_->Stop(handle);
        // The list's room goes back, so the next state's sequences need no new one.
        if (handles_.empty()) {
            batch.clear();
            handles_.swap(batch);
        }
    }
}

size_t SequenceScope::RunningCount() const {
    if (!scheduler_) return 0;
    return size_t(std::count_if(handles_.begin(), handles_.end(),
                                [this](SequenceHandle kept) { return scheduler_->IsRunning(kept); }));
}

}  // namespace eng
