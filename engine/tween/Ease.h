#pragma once
#include <string_view>
#include <utility>

#include "engine/scene/EnumInfo.h"

namespace eng {

// The shape of a tween's progress: maps the fraction of time elapsed (0..1)
// to the fraction of the way travelled. Every ease is 0 at 0 and 1 at 1;
// Elastic and Back overshoot on the way, Bounce touches the end and falls
// back. None means "no ease chosen": callers that have a curve use it, and
// on its own it runs as Linear.
//
// The Flash family blinks: the progress (linear, or quadratic in / out /
// in-out) shows on even slices of the time and drops back to the start on
// odd ones, ending on the end value.
enum class Ease {
    None,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// The eased fraction for t in [0, 1] (t outside is clamped).
float EaseValue(Ease ease, float t);

template <>
struct EnumInfo<Ease> {
    static constexpr std::pair<std::string_view, Ease> values[] = {
        {"None", Ease::None},
        {"Linear", Ease::Linear},
        {"InSine", Ease::InSine},
        {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},
        {"InQuad", Ease::InQuad},
        {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},
        {"InCubic", Ease::InCubic},
        {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic},
        {"InQuart", Ease::InQuart},
        {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart},
        {"InQuint", Ease::InQuint},
        {"OutQuint", Ease::OutQuint},
        {"InOutQuint", Ease::InOutQuint},
        {"InExpo", Ease::InExpo},
        {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},
        {"InCirc", Ease::InCirc},
        {"OutCirc", Ease::OutCirc},
        {"InOutCirc", Ease::InOutCirc},
        {"InElastic", Ease::InElastic},
        {"OutElastic", Ease::OutElastic},
        {"InOutElastic", Ease::InOutElastic},
        {"InBack", Ease::InBack},
        {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},
        {"InBounce", Ease::InBounce},
        {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce},
        {"Flash", Ease::Flash},
        {"InFlash", Ease::InFlash},
        {"OutFlash", Ease::OutFlash},
        {"InOutFlash", Ease::InOutFlash},
    };
};

}  // namespace eng
