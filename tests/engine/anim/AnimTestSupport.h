#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace eng::test {

// A skeleton built in code: one root bone and the given animations, each
// with the given duration and events (name, time).
struct EventAt {
    std::string name;
    float time;
};

inline Animation MakeAnimation(std::string name, float duration, std::vector<EventAt> events = {}) {
    Animation animation;
    animation.name = std::move(name);
    animation.duration = duration;
    for (auto& e : events) {
        SkeletonEvent event;
        event.name = e.name;
        event.time = e.time;
        animation.events.push_back(event);
    }
    return animation;
}

inline std::shared_ptr<SkeletonData> MakeSkeleton(std::vector<Animation> animations) {
    auto data = std::make_shared<SkeletonData>();
    data->assetPath = "skeletons/test";
    BoneData root;
    root.name = "root";
    data->bones.push_back(root);
    data->animations = std::move(animations);
    return data;
}

}  // namespace eng::test
