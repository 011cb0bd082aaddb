/*
 * Plays one entry at a time and fires its events and completions as time crosses them. Update
 * spends the step on the current entry through Advance; when an entry ends with another queued,
 * HandOver makes that one current and the loop goes on with the time left. Callbacks may change
 * the track in mid-step, so each Fire method reports whether its entry is still current, and a
 * false answer ends the step. Apply only reads the result and poses the skeleton.
 */
#include "engine/anim/AnimationState.h"

#include <cmath>
#include <limits>

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"

namespace eng {

const std::string& TrackEntry::animationName() const {
    static const std::string none;
    return animation_ ? animation_->name : none;
}

float TrackEntry::animationTime() const {
    // Also keeps a zero duration out of fmod, which would give NaN.
    if (!animation_ || animation_->duration <= 0) return 0;
    const double duration = animation_->duration;
    // With a duration of 1 s, a track time of 2.5 s shows 0.5 s, and exactly 2 s shows the first
    // frame again.
    if (loop) return float(std::fmod(trackTime_, duration));
    return float(std::min(trackTime_, duration));
}

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
    data_ = std::move(data);
    ClearTrack();
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(std::string_view name, bool loop) {
    auto entry = std::make_shared<TrackEntry>();
    entry->loop = loop;
    if (!data_) {
        Log::Error("animation \"" + std::string(name) + "\" asked of a skeleton with no data");
        // The entry is returned rather than null, so a caller can set its callbacks without a
        // check.
        return entry;
    }
    entry->animation_ = data_->FindAnimation(name);
    if (!entry->animation_) {
        Log::Error("skeleton \"" + data_->assetPath + "\" has no animation \"" + std::string(name) + "\"");
        return entry;
    }
    // Sharing the data lets a caller keep this entry after SetData has given the state other data.
    entry->data_ = data_;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(std::string_view name, bool loop) {
    // The playing entry that nobody else holds is reset and reused, so that a
    // character changing state does not allocate; never while it is being
    // played, as a callback may be starting the next animation.
    const Animation* animation = data_ ? data_->FindAnimation(name) : nullptr;
    if (animation && current_ && current_.use_count() == 1 && !updating_) {
        *current_ = TrackEntry{};
        current_->loop = loop;
        current_->animation_ = animation;
        current_->data_ = data_;
        queue_.clear();
        return current_;
    }
    std::shared_ptr<TrackEntry> entry = MakeEntry(name, loop);
    if (!entry->animation_) return entry;
    current_ = entry;
    queue_.clear();
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(std::string_view name, bool loop, float delay) {
    std::shared_ptr<TrackEntry> entry = MakeEntry(name, loop);
    if (!entry->animation_) return entry;
    entry->delay = delay;
    if (current_) {
        queue_.push_back(entry);
    } else {
        current_ = entry;
    }
    return entry;
}

void AnimationState::ClearTrack() {
    current_.reset();
    queue_.clear();
}

void AnimationState::Update(float seconds) {
    // A call made from inside a callback does nothing, so the running step is not advanced twice.
    if (updating_ || !current_) return;
    // A callback may free whoever owns this state, or swap its data.
    const std::shared_ptr<AnimationState> keepAlive = weak_from_this().lock();
    const std::shared_ptr<const SkeletonData> keepData = data_;
    // Clears the flag on every way out. It is declared after keepAlive and so destroyed first,
    // while that still holds the state.
    struct Guard {
        bool& flag;
        ~Guard() { flag = false; }
    } guard{updating_};
    updating_ = true;

    // A negative, infinite or NaN step counts as zero. The loop still runs then, so a new entry
    // without delay begins and fires its events at 0.
    double remaining = std::isfinite(seconds) && seconds > 0 ? double(seconds) : 0.0;
    for (int handOvers = 0; current_ && handOvers < kMaxLoopsPerUpdate; ++handOvers) {
        const std::shared_ptr<TrackEntry> entry = current_;
        bool first = false;
        if (!entry->begun_) {
            if (double(entry->delay) > remaining + kTimeSlack) {
                entry->delay -= float(remaining);
                return;
            }
            // The delay is paid in step time, before the entry's timeScale applies: a delay of 0.1
            // s in a step of 0.25 s leaves 0.15 s to play.
            remaining = std::max(0.0, remaining - std::max(0.0, double(entry->delay)));
            entry->delay = 0;
            entry->begun_ = true;
            first = true;
        }
        const double scale = entry->timeScale > 0 ? double(entry->timeScale) : 0.0;
        const double from = entry->trackTime_;
        const double to = from + remaining * scale;
        double handOverAt = 0;
        if (Advance(entry, from, to, first, handOverAt) != StepEnd::HandedOver) return;
        // Turns the overshoot back from the entry's seconds into step time. From 0.9 s with 0.2 s
        // left at scale 2, `to` is 1.3 s; an end at 1 s leaves 0.3 / 2 = 0.15 s for the next
        // entry.
        remaining = scale > 0 ? std::max(0.0, (to - handOverAt) / scale) : 0.0;
    }
}

AnimationState::StepEnd AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, double from, double to,
                                                bool first, double& handOverAt) {
    if (entry->loop) return AdvanceLoop(entry, from, to, first, handOverAt);
    return AdvanceOnce(entry, from, to, first, handOverAt);
}

AnimationState::StepEnd AnimationState::AdvanceLoop(const std::shared_ptr<TrackEntry>& entry, double from, double to,
                                                    bool first, double& handOverAt) {
    const double duration = entry->animation_->duration;
    // The last step fired up to its end plus the slack, so this one starts just above that. A step
    // ending at 0.4999995 s has already fired an event at 0.5 s, and the next one's bound of
    // 0.5000005 s skips it.
    const double lower = first ? -std::numeric_limits<double>::infinity() : from + kTimeSlack;
    const double upper = to + kTimeSlack;
    if (duration <= 0) {
        // Nothing to wrap: each advance that moves is one whole play.
        if (!first && to <= from) return StepEnd::Done;
        entry->trackTime_ = to;
        if (!FireEvents(entry, 0, -std::numeric_limits<double>::infinity(), upper)) return StepEnd::Replaced;
        if (!FireComplete(entry)) return StepEnd::Replaced;
        if (queue_.empty()) return StepEnd::Done;
        // The play took no time, so the next entry gets the whole step.
        handOverAt = from;
        HandOver();
        return StepEnd::HandedOver;
    }
    // Start one loop early: a loop end exactly at `from` may still lie in range.
    double loop = std::max(0.0, std::floor(from / duration) - 1);
    // With a 1 s duration, going from 0.9 to 2.1 s completes at 1 and 2 s and then fires the third
    // loop's events up to 0.1 s.
    for (int loops = 0; loops < kMaxLoopsPerUpdate; ++loops, loop += 1) {
        const double base = loop * duration;
        if (base > upper) break;
        if (!FireEvents(entry, base, lower, upper)) return StepEnd::Replaced;
        const double end = base + duration;
        if (end <= lower || end > upper) continue;
        entry->trackTime_ = end;
        if (!FireComplete(entry)) return StepEnd::Replaced;
        if (!queue_.empty()) {
            handOverAt = end;
            HandOver();
            return StepEnd::HandedOver;
        }
    }
    entry->trackTime_ = to;
    return StepEnd::Done;
}

AnimationState::StepEnd AnimationState::AdvanceOnce(const std::shared_ptr<TrackEntry>& entry, double from, double to,
                                                    bool first, double& handOverAt) {
    if (entry->completions_ > 0) {
        // Ended already and holding its last frame; a queued entry takes over at once.
        if (queue_.empty()) {
            entry->trackTime_ = to;
            return StepEnd::Done;
        }
        handOverAt = from;
        HandOver();
        return StepEnd::HandedOver;
    }
    const double duration = entry->animation_->duration;
    const double lower = first ? -std::numeric_limits<double>::infinity() : from + kTimeSlack;
    const double upper = to + kTimeSlack;
    if (!FireEvents(entry, 0, lower, upper)) return StepEnd::Replaced;
    // On the first advance the lower bound is minus infinity, so a play of zero length completes
    // at once.
    if (duration > lower && duration <= upper) {
        entry->trackTime_ = duration;
        if (!FireComplete(entry)) return StepEnd::Replaced;
        if (!queue_.empty()) {
            handOverAt = duration;
            HandOver();
            return StepEnd::HandedOver;
        }
    }
    // Track time keeps growing past the end; animationTime clamps it to the last frame.
    entry->trackTime_ = to;
    return StepEnd::Done;
}

bool AnimationState::FireEvents(const std::shared_ptr<TrackEntry>& entry, double base, double lower, double upper) {
    for (const SkeletonEvent& e : entry->animation_->events) {
        const double at = base + e.time;
        if (at <= lower) continue;
        // Stopping here relies on the events being in time order.
        if (at > upper) break;
        // Callbacks see the moment of the event as the track time, not the end of the step.
        entry->trackTime_ = at;
        if (!FireEvent(entry, e)) return false;
    }
    return true;
}

// The entry's own callback is moved out while it runs, so it may replace
// itself (or the entry's other fields) without destroying the running code.
bool AnimationState::FireEvent(const std::shared_ptr<TrackEntry>& entry, const SkeletonEvent& e) {
    if (entry->event) {
        auto callback = std::move(entry->event);
        entry->event = nullptr;
        callback(*entry, e);
        if (!entry->event) entry->event = std::move(callback);
    }
    Event.Raise(*entry, e);
    // Comparing pointers is enough even if the callback restarts the same animation, because
    // SetAnimation does not reuse the entry while updating_ is set.
    return current_ == entry;
}

bool AnimationState::FireComplete(const std::shared_ptr<TrackEntry>& entry) {
    ++entry->completions_;
    if (entry->complete) {
        auto callback = std::move(entry->complete);
        entry->complete = nullptr;
        callback(*entry);
        if (!entry->complete) entry->complete = std::move(callback);
    }
    Complete.Raise(*entry);
    return current_ == entry;
}

// The queue must not be empty; each caller checks just before.
void AnimationState::HandOver() {
    current_ = queue_.front();
    queue_.erase(queue_.begin());
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Animations write only the parts they have keys for, so without this reset the rest would
    // keep values from an earlier animation.
    skeleton.SetToSetupPose();
    if (!current_ || !current_->animation_) return;
    current_->animation_->Apply(skeleton, current_->begun_ ? current_->animationTime() : 0.0f);
}

}  // namespace eng
