#include "engine/tween/TweenSystem.h"

#include <utility>

namespace eng {
namespace {

TweenSystem* gCurrent = nullptr;
uint32_t gLastId = 0;

}  // namespace

TweenSystem::TweenSystem() : id_(++gLastId), previous_(gCurrent) {
    gCurrent = this;
    free_.reserve(128);
    releaseAfterRun_.reserve(128);
}

TweenSystem::~TweenSystem() {
    if (gCurrent == this) gCurrent = previous_;
}

TweenSystem* TweenSystem::Current() {
    return gCurrent;
}

void TweenSystem::Run(Runtime& runtime) {
    Advance(runtime.time().deltaTime(), runtime.time().unscaledDeltaTime());
}

void TweenSystem::Advance(float deltaTime, float unscaledDeltaTime) {
    running_ = true;
    ++busy_;
    const uint64_t serial = ++runSerial_;
    // Indexes, and the size read each time: callbacks may add records, which
    // the serial check then skips.
    for (uint32_t i = 0; i < records_.size(); ++i) {
        TweenRecord& record = records_[i];
        if (!record.live || record.bornInRun == serial) continue;
        const uint32_t generation = record.generation;
        const TweenRecord::Step step = record.Advance(record.ignoreTimeScale ? unscaledDeltaTime : deltaTime);
        // A float setter may have killed its own tween.
        if (!record.live || record.generation != generation) continue;
        if (step == TweenRecord::Step::Completed)
            Complete(i);
        else if (step == TweenRecord::Step::TargetLost)
            Release(i);
    }
    running_ = false;
    if (--busy_ == 0) ReleaseDeferred();
}

void TweenSystem::ReleaseDeferred() {
    for (uint32_t index : releaseAfterRun_) {
        records_[index].Reset();
        free_.push_back(index);
    }
    releaseAfterRun_.clear();
}

size_t TweenSystem::ActiveCount() const {
    size_t count = 0;
    for (const TweenRecord& record : records_)
        count += record.live ? 1 : 0;
    return count;
}

size_t TweenSystem::CountFor(const Object& target) const {
    size_t count = 0;
    for (const TweenRecord& record : records_)
        count += record.live && record.Matches(target) ? 1 : 0;
    return count;
}

TweenRecord& TweenSystem::Allocate(TweenHandle* handle) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = uint32_t(records_.size());
        records_.emplace_back();
    }
    TweenRecord& record = records_[index];
    record.live = true;
    // Made inside a run: the run in progress leaves it for the next frame.
    record.bornInRun = running_ ? runSerial_ : 0;
    if (handle) *handle = HandleOf(index);
    return record;
}

TweenRecord* TweenSystem::Find(const TweenHandle& handle) {
    if (handle.system_ != id_ || handle.index_ >= records_.size()) return nullptr;
    TweenRecord& record = records_[handle.index_];
    return record.live && record.generation == handle.generation_ ? &record : nullptr;
}

void TweenSystem::Kill(const TweenHandle& handle, bool complete) {
    if (Find(handle)) KillAt(handle.index_, complete);
}

int TweenSystem::KillAll(const Object& target, bool complete) {
    int killed = 0;
    // Tweens started by completions here are not among those asked for.
    const uint32_t count = uint32_t(records_.size());
    std::vector<uint32_t> matching;
    for (uint32_t i = 0; i < count; ++i) {
        if (records_[i].live && records_[i].Matches(target)) matching.push_back(i);
    }
    for (uint32_t i : matching) {
        // Each is re-checked: an earlier completion may have killed it.
        const TweenRecord& record = records_[i];
        if (!record.live || !record.Matches(target)) continue;
        KillAt(i, complete);
        ++killed;
    }
    return killed;
}

void TweenSystem::KillAt(uint32_t index, bool complete) {
    TweenRecord& record = records_[index];
    if (!complete) {
        Release(index);
        return;
    }
    const uint32_t generation = record.generation;
    ++busy_;
    record.ApplyEnd();
    const bool stillLive = record.live && record.generation == generation;
    if (--busy_ == 0) ReleaseDeferred();
    if (stillLive) Complete(index);
}

void TweenSystem::Complete(uint32_t index) {
    // Taken out first: the callback may start a tween in this very record.
    std::function<void()> callback = std::move(records_[index].onComplete);
    records_[index].onComplete = nullptr;
    Release(index);
    if (callback) callback();
}

void TweenSystem::Release(uint32_t index) {
    TweenRecord& record = records_[index];
    record.live = false;
    ++record.generation;
    if (busy_ > 0) {
        // Its setter may be on the stack right now; cleared once it is not.
        releaseAfterRun_.push_back(index);
        return;
    }
    record.Reset();
    free_.push_back(index);
}

TweenHandle TweenSystem::HandleOf(uint32_t index) const {
    return TweenHandle(id_, index, records_[index].generation);
}

}  // namespace eng
