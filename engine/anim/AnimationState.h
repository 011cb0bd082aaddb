#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/scene/Event.h"

namespace eng {

class Skeleton;

// Track 0 of a skeleton: the animation playing now and those queued after
// it, advanced by Update.
//
// When events fire. An advance from time p to time c (the entry's seconds)
// fires every event at time t with p < t <= c, and a completion for every
// loop end in that span, all in time order (at equal times an event before
// the completion it shares its moment with). The entry's first advance
// includes its start, so an event at 0 fires then. A step that spans
// several loops fires the events of each loop in turn. So with frames of
// 1/60 s, an event at 0.5 s fires on frame 30 and a 1 s loop completes on
// frames 60, 120, ... Times are compared with a slack of 1 microsecond, so
// that sums of frame steps that land a hair short of a key still reach it,
// and each moment still falls in exactly one frame.
//
// Callbacks (the entry's own, then the state's Complete and Event) run
// inside Update and may do anything: set or queue another animation, clear
// the track, destroy the object. Once the playing entry has been replaced
// the rest of the step is dropped: the new entry begins with the next
// Update. A queued entry (AddAnimation) takes over at the end of the loop
// (or the single play) during which it became due and gets the rest of the
// step. Update keeps the state (and the entry it advances) alive while it
// runs, so a callback that frees the owner does not pull them away.
//
// Nothing is allocated by Update or Apply; SetAnimation and AddAnimation
// allocate the entry.
class AnimationState : public std::enable_shared_from_this<AnimationState> {
public:
    // More loop ends than this in one step are skipped rather than fired,
    // so a tiny duration under a huge step cannot stall a frame.
    static constexpr int kMaxLoopsPerUpdate = 1000;
    static constexpr double kTimeSlack = 1e-6;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data = nullptr) : data_(std::move(data)) {}

    // Changing the data clears the track.
    void SetData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* data() const { return data_.get(); }

    // Replaces what plays (and drops the queue). An unknown name logs an
    // error, keeps what plays and returns an entry that never plays.
    std::shared_ptr<TrackEntry> SetAnimation(std::string_view name, bool loop);
    // Queues an animation to begin when the last queued (or the playing)
    // one ends its current loop, after `delay` more seconds. With nothing
    // playing it is SetAnimation with a delay.
    std::shared_ptr<TrackEntry> AddAnimation(std::string_view name, bool loop, float delay = 0);
    // Stops playing; the skeleton returns to its setup pose.
    void ClearTrack();

    TrackEntry* current() const { return current_.get(); }
    bool HasQueued() const { return !queue_.empty(); }

    // Advances by `seconds` of the skeleton's time and fires what was crossed.
    void Update(float seconds);
    // Poses the skeleton from its setup pose; an entry still in its delay
    // shows its first frame.
    void Apply(Skeleton& skeleton) const;

    eng::Event<TrackEntry&> Complete;
    eng::Event<TrackEntry&, const SkeletonEvent&> Event;

private:
    enum class StepEnd { Done, Replaced, HandedOver };

    std::shared_ptr<TrackEntry> MakeEntry(std::string_view name, bool loop);
    StepEnd Advance(const std::shared_ptr<TrackEntry>& entry, double from, double to, bool first, double& handOverAt);
    StepEnd AdvanceLoop(const std::shared_ptr<TrackEntry>& entry, double from, double to, bool first,
                        double& handOverAt);
    StepEnd AdvanceOnce(const std::shared_ptr<TrackEntry>& entry, double from, double to, bool first,
                        double& handOverAt);
    // Fires the events of one play of the animation starting at `base`.
    bool FireEvents(const std::shared_ptr<TrackEntry>& entry, double base, double lower, double upper);
    // Each returns false when the callbacks replaced the entry.
    bool FireEvent(const std::shared_ptr<TrackEntry>& entry, const SkeletonEvent& e);
    bool FireComplete(const std::shared_ptr<TrackEntry>& entry);
    void HandOver();

    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<TrackEntry> current_;
    std::vector<std::shared_ptr<TrackEntry>> queue_;
    bool updating_ = false;
};

}  // namespace eng
