#pragma once
#include <cstdint>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

enum class ELoop : int32_t { scaling = 0, fading = 1 };

template <>
struct eng::EnumInfo<ELoop> {
    static constexpr std::pair<std::string_view, ELoop> values[] = {
        {"scaling", ELoop::scaling},
        {"fading", ELoop::fading},
    };
};

// An endless two-phase pulse while enabled, in game time: the uniform scale
// from `from` to `to` over startDuration and back over endDuration (after
// `delay`, which designers set to the end of the object's entrance), or the
// sprite's alpha between its own alpha and `to`. Each phase takes its ease,
// or its curve when the ease is None. Disabling stops it; enabling again
// starts over.
class LoopAnim : public eng::Behaviour {
public:
    float delay = 0.3f;
    ELoop loopType = ELoop::scaling;
    float from = 1;
    float to = 1.1f;
    float startDuration = 0.25f;
    float endDuration = 0.38f;
    eng::Ease startEase = eng::Ease::Linear;
    eng::Ease endEase = eng::Ease::Linear;
    eng::AnimationCurve startAC;
    eng::AnimationCurve endAC;
    // The object's own sprite, taken on creation for a fade when not given.
    eng::Ref<eng::SpriteRenderer> spriteRenderer;

    static constexpr auto fields = std::tuple{
        eng::Field{"delay", &LoopAnim::delay},
        eng::Field{"loopType", &LoopAnim::loopType},
        eng::Field{"from", &LoopAnim::from},
        eng::Field{"to", &LoopAnim::to},
        eng::Field{"startDuration", &LoopAnim::startDuration},
        eng::Field{"endDuration", &LoopAnim::endDuration},
        eng::Field{"startEase", &LoopAnim::startEase},
        eng::Field{"endEase", &LoopAnim::endEase},
        eng::Field{"startAC", &LoopAnim::startAC},
        eng::Field{"endAC", &LoopAnim::endAC},
        eng::Field{"spriteRenderer", &LoopAnim::spriteRenderer},
    };

    // The tween of the current phase.
    eng::TweenHandle tweener;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Sequence ScaleLoop();
    eng::Sequence FadeLoop();
    // Waits until the phase's tween has run out.
    eng::SequenceWait Phase(eng::TweenHandle tween, eng::Ease ease, const eng::AnimationCurve& curve);

    eng::SequenceHandle loop_;
    bool fadeFromTaken_ = false;
};
