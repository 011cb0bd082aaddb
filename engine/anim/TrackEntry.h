#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace eng {

// One animation played on the track: what SetAnimation and AddAnimation
// hand back. Callers may keep the handle (a shared_ptr) as long as they
// like; once the entry is replaced it simply stops advancing.
//
// Times: `delay` is counted in the skeleton's seconds (game time times the
// component's timeScale) and is not stretched by the entry's own
// timeScale; once it has run out, the entry's time advances by the
// skeleton's seconds times `timeScale` (negative counts as 0).
class TrackEntry {
public:
    float timeScale = 1;
    float delay = 0;  // seconds before it begins
    bool loop = false;
    // At the end of every loop of a looping animation, once at the end of
    // one that does not loop.
    std::function<void(TrackEntry&)> complete;
    // Each named event whose time is crossed.
    std::function<void(TrackEntry&, const SkeletonEvent&)> event;

    const Animation* animation() const { return animation_; }
    const std::string& animationName() const;
    // Seconds of the animation played so far (the delay not counted).
    double trackTime() const { return trackTime_; }
    // Where in the animation it is: wraps for a loop, holds at the end otherwise.
    float animationTime() const;
    // Completions so far (loops ended, or 1 once a single play ended).
    int completions() const { return completions_; }
    bool begun() const { return begun_; }

private:
    friend class AnimationState;
    std::shared_ptr<const SkeletonData> data_;  // keeps animation_ valid for the handle's life
    const Animation* animation_ = nullptr;
    double trackTime_ = 0;
    int completions_ = 0;
    bool begun_ = false;
};

}  // namespace eng
