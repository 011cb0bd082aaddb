#pragma once
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Runtime.h"

namespace eng {

// The animation stage of the frame (FrameStage::Animation): advances every
// live SkeletonAnimation by the frame's scaled delta time, which fires
// their events and completions. Animations enabled by those callbacks
// start with the next frame; those disabled or destroyed by them are
// skipped.
class AnimationSystem : public FrameSystem {
public:
    AnimationSystem();
    void Run(Runtime& runtime) override;

private:
    std::vector<Ref<SkeletonAnimation>> snapshot_;  // kept between frames
};

}  // namespace eng
