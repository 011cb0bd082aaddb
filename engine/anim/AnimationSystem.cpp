/*
 * Advances the live animations from a snapshot of refs, because callbacks may change the live list
 * or destroy its members while the loop runs.
 */
#include "engine/anim/AnimationSystem.h"

namespace eng {

AnimationSystem::AnimationSystem() {
    snapshot_.reserve(64);
}

void AnimationSystem::Run(Runtime& runtime) {
    const float seconds = runtime.time().deltaTime();
    for (SkeletonAnimation* animation : SkeletonAnimation::Live())
        snapshot_.emplace_back(animation);
    for (const Ref<SkeletonAnimation>& ref : snapshot_) {
        SkeletonAnimation* animation = ref.get();
        if (animation && animation->isActiveAndEnabled()) animation->Advance(seconds);
    }
    // Clearing keeps the capacity for the next frame.
    snapshot_.clear();
}

}  // namespace eng
