#include "engine/time/Scheduler.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace eng {
namespace {

// Enough for a busy scene, so the list does not grow while game code runs.
constexpr size_t kReservedSequences = 256;

Sequence CallAfter(SequenceWait wait, std::function<void()> fn) {
    co_await wait;
    fn();
}

void LogConditionError(const char* what) {
    Log::Error(std::string("Sequence ended by an exception in its WaitUntil condition: ") + what);
}

}  // namespace

Scheduler::Scheduler() {
    entries_.reserve(kReservedSequences);
}

Scheduler::~Scheduler() {
    closing_ = true;
    StopAll();
}

SequenceHandle Scheduler::Start(Sequence sequence, const void* owner) {
    if (closing_) return {};
    const Sequence::Handle root = sequence.Release();
    if (!root) return {};
    const uint64_t id = nextId_++;
    entries_.push_back(Entry{id, owner, root});
    Resume(entries_.size() - 1);
    CompactIfIdle();
    return SequenceHandle{id};
}

SequenceHandle Scheduler::Invoke(std::function<void()> fn, float seconds, const void* owner) {
    return Start(CallAfter(Wait(seconds), std::move(fn)), owner);
}

SequenceHandle Scheduler::InvokeRealtime(std::function<void()> fn, float seconds, const void* owner) {
    return Start(CallAfter(WaitRealtime(seconds), std::move(fn)), owner);
}

void Scheduler::Tick(const Time& time) {
    if (tickTime_ || busy_ > 0) {
        Log::Error("Scheduler::Tick called from inside a sequence; ignored");
        return;
    }
    tickTime_ = &time;
    // Indices stay valid through the loop: nothing is removed until it ends,
    // and sequences started meanwhile are appended past `count`.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (IsDue(i, time)) Resume(i);
    }
    tickTime_ = nullptr;
    CompactIfIdle();
}

void Scheduler::Stop(SequenceHandle handle) {
    const size_t index = IndexOf(handle.id);
    if (index == entries_.size()) return;
    StopAt(index);
    CompactIfIdle();
}

void Scheduler::StopOwnedBy(const void* owner) {
    ++busy_;
    // The size is re-read so that a sequence started by a destructor during
    // this loop, for the same owner, is stopped too.
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].owner == owner) StopAt(i);
    }
    --busy_;
    CompactIfIdle();
}

void Scheduler::StopAll() {
    ++busy_;
    for (size_t i = 0; i < entries_.size(); ++i)
        StopAt(i);
    --busy_;
    CompactIfIdle();
}

bool Scheduler::IsRunning(SequenceHandle handle) const {
    const size_t index = IndexOf(handle.id);
    return index != entries_.size() && IsAlive(entries_[index]);
}

size_t Scheduler::RunningCount() const {
    return size_t(
        std::count_if(entries_.begin(), entries_.end(), [this](const Entry& entry) { return IsAlive(entry); }));
}

size_t Scheduler::IndexOf(uint64_t id) const {
    const auto found = std::lower_bound(entries_.begin(), entries_.end(), id,
                                        [](const Entry& entry, uint64_t wanted) { return entry.id < wanted; });
    if (found == entries_.end() || found->id != id) return entries_.size();
    return size_t(found - entries_.begin());
}

int64_t Scheduler::FrameInProgress() const {
    return tickTime_ ? tickTime_->frameCount() : Time::Current().frameCount();
}

bool Scheduler::IsDue(size_t index, const Time& time) {
    Entry& entry = entries_[index];
    if (!IsAlive(entry) || entry.resuming) return false;
    if (time.frameCount() <= entry.suspendedFrame) return false;

    SequenceWait& wait = entry.root.promise().wait();  // lives in the frame, not the list
    entry.resuming = true;                             // the condition is game code: it may stop this sequence
    bool due = false;
    ++busy_;
    try {
        due = wait.Advance(time);
    } catch (const std::exception& error) {
        LogConditionError(error.what());
        entries_[index].stopRequested = true;
    } catch (...) {
        LogConditionError("unknown type");
        entries_[index].stopRequested = true;
    }
    --busy_;

    Entry& after = entries_[index];  // the condition may have grown the list
    after.resuming = false;
    if (after.stopRequested) {
        Finish(index);
        return false;
    }
    return due;
}

void Scheduler::Resume(size_t index) {
    Entry& entry = entries_[index];
    entry.resuming = true;
    Sequence::Handle leaf = entry.root.promise().leaf();  // libc++ 13: resume is not const
    ++busy_;
    leaf.resume();
    --busy_;
    AfterRun(index);
}

void Scheduler::AfterRun(size_t index) {
    Entry& entry = entries_[index];  // the run may have grown the list
    entry.resuming = false;
    if (entry.stopRequested || entry.root.done() || entry.root.promise().failed()) {
        Finish(index);
        return;
    }
    entry.suspendedFrame = FrameInProgress();
}

void Scheduler::StopAt(size_t index) {
    Entry& entry = entries_[index];
    if (!IsAlive(entry)) return;
    if (entry.resuming) {
        entry.stopRequested = true;  // destroyed once it suspends
        return;
    }
    Finish(index);
}

void Scheduler::Finish(size_t index) {
    Entry& entry = entries_[index];
    Sequence::Handle root = std::exchange(entry.root, nullptr);  // libc++ 13: destroy is not const
    entry.stopRequested = false;
    ++busy_;
    root.destroy();  // runs the locals' destructors, which may start or stop sequences
    --busy_;
}

void Scheduler::CompactIfIdle() {
    if (busy_ > 0 || tickTime_) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& entry) { return !entry.root; }),
                   entries_.end());
}

}  // namespace eng
