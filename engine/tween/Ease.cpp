/*
 * Computes the eased fraction for each Ease. EaseValue clamps the time once and dispatches to
 * small pure helpers, which rely on that clamp and share no state. Most families come as an in
 * form, an out form that mirrors it, and an in-out form that joins two half-size copies at t =
 * 0.5. The flash eases reuse the power curves and gate them through Blink.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace eng {
namespace {

// Sets how far the Back eases overshoot: InBack dips to about -0.1 near t = 0.42 before it climbs
// to 1.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 2 * kPi / 3;
constexpr float kElasticInOutPeriod = 2 * kPi / 4.5f;
constexpr int kFlashSlices = 7;  // on, off, on, off, on, off, on

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i)
        r *= t;
    return r;
}

// The in / out / in-out forms of t^n.
float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1 - Power(1 - t, n);
}
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2;
}

// The exponential never reaches 0 by itself: at t = 0 it would still be 2^-10, about 0.001, so the
// start is pinned.
float InExpo(float t) {
    return t <= 0 ? 0 : std::exp2(10 * t - 10);
}
float OutExpo(float t) {
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
}
float InOutExpo(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
}

// Follows a quarter circle. t must stay within [0, 1], since a larger value would make the square
// root's argument negative.
float InCirc(float t) {
    return 1 - std::sqrt(1 - t * t);
}
float OutCirc(float t) {
    return std::sqrt(1 - (t - 1) * (t - 1));
}
float InOutCirc(float t) {
    return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
}

// A sine wave whose amplitude doubles with every tenth of the time. Both ends are returned
// exactly, because the wave is slightly off zero at t = 0.
float InElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kElasticPeriod);
}
float OutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * kElasticPeriod) + 1;
}
float InOutElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    const float wave = std::sin((20 * t - 11.125f) * kElasticInOutPeriod);
    return t < 0.5f ? -(std::exp2(20 * t - 10) * wave) / 2 : std::exp2(-20 * t + 10) * wave / 2 + 1;
}

float InBack(float t) {
    return (kBackOvershoot + 1) * t * t * t - kBackOvershoot * t * t;
}
float OutBack(float t) {
    const float u = t - 1;
    return 1 + (kBackOvershoot + 1) * u * u * u + kBackOvershoot * u * u;
}
// Each half is a Back curve at double speed and half height; with u = -1 at t = 0.5 the second
// half starts at 0.5, where the first one ends.
float InOutBack(float t) {
    const float c = kBackInOutOvershoot;
    if (t < 0.5f) return (4 * t * t * ((c + 1) * 2 * t - c)) / 2;
    const float u = 2 * t - 2;
    return (u * u * ((c + 1) * u + c) + 2) / 2;
}

// Four parabolas of the same steepness, each shifted so that t is measured from its lowest point.
// They meet at 1 when t is 1/2.75, 2/2.75 and 2.5/2.75, and the dips between get shallower: 0.75,
// 0.9375, 0.984375.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
float InOutBounce(float t) {
    return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
}

// Slices are taken from the raw time, not from the eased progress, so blinks are evenly spaced. t
// = 0.2 falls in slice 1 and gives 0; t = 0.3 falls in slice 2 and shows progress. t = 1 would be
// slice 7 and is pulled back to 6, an even slice, so the blink ends on the full value.
float Blink(float progress, float t) {
    int slice = int(t * kFlashSlices);
    if (slice >= kFlashSlices) slice = kFlashSlices - 1;
    return slice % 2 == 0 ? progress : 0;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    t = Clamp(t, 0, 1);
    switch (ease) {
        case Ease::None:
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return OutExpo(t);
        case Ease::InOutExpo:
            return InOutExpo(t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return OutCirc(t);
        case Ease::InOutCirc:
            return InOutCirc(t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::InOutElastic:
            return InOutElastic(t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return OutBack(t);
        case Ease::InOutBack:
            return InOutBack(t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOutBounce(t);
        case Ease::Flash:
            return Blink(t, t);
        case Ease::InFlash:
            return Blink(InPower(t, 2), t);
        case Ease::OutFlash:
            return Blink(OutPower(t, 2), t);
        case Ease::InOutFlash:
            return Blink(InOutPower(t, 2), t);
    }
    // Reached only by a value that is not one of the enumerators; it runs as linear.
    return t;
}

}  // namespace eng
