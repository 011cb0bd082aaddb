#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/scene/Runtime.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenRecord.h"

namespace eng {

// The tween stage of the frame (FrameStage::Tweens): advances every live
// tween, by the frame's scaled time or, for tweens that ignore the time
// scale, its unscaled time. Completions fire here, after the tween's last
// value is applied. Callbacks may start and kill tweens: those they start
// first advance in the next frame, those they kill never advance again.
//
// Tweens are pooled records: starting one reuses a released record, so a
// game in its steady state allocates nothing here per frame (the
// callbacks a tween is given are stored once, when it starts).
//
// The system constructed last is the one Tween's functions use; destroying
// it gives the role back to the one before.
class TweenSystem : public FrameSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // nullptr when there is none.
    static TweenSystem* Current();

    void Run(Runtime& runtime) override;
    // One frame's advance, with its scaled and unscaled seconds.
    void Advance(float deltaTime, float unscaledDeltaTime);

    size_t ActiveCount() const;
    // Records in the pool, live or free.
    size_t PoolSize() const { return records_.size(); }
    // Live tweens whose target or owner is this object.
    size_t CountFor(const Object& target) const;

    // Used by Tween and TweenHandle.
    TweenRecord& Allocate(TweenHandle* handle);
    TweenRecord* Find(const TweenHandle& handle);
    void Kill(const TweenHandle& handle, bool complete);
    int KillAll(const Object& target, bool complete);

private:
    void KillAt(uint32_t index, bool complete);
    void Complete(uint32_t index);
    void Release(uint32_t index);
    void ReleaseDeferred();
    TweenHandle HandleOf(uint32_t index) const;

    uint32_t id_;
    TweenSystem* previous_;
    std::deque<TweenRecord> records_;  // a deque: growing keeps references to records valid
    std::vector<uint32_t> free_;
    std::vector<uint32_t> releaseAfterRun_;
    uint64_t runSerial_ = 1;
    bool running_ = false;  // inside Advance
    int busy_ = 0;          // a tween's setter may be on the stack
};

}  // namespace eng
