#pragma once
#include <functional>
#include <string>

#include "engine/anim/SkeletonAnimation.h"

// A scare over the whole screen, with a loud clip and a long vibration,
// while the controls are taken away.
class JumpScare : public eng::Behaviour {
public:
    std::string animName = "scare";
    eng::Ref<eng::SkeletonAnimation> scareSkeleton;
    eng::Ref<eng::GameObject> blocUIObj;

    static constexpr auto fields = std::tuple{
        eng::Field{"animName", &JumpScare::animName},
        eng::Field{"scareSkeleton", &JumpScare::scareSkeleton},
        eng::Field{"blocUIObj", &JumpScare::blocUIObj},
    };

    std::function<void()> onFinished;

    void Play(std::function<void()> finished, float delay);

private:
    eng::Sequence play(float delay);
    void End();
};
