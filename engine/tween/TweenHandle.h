#pragma once
#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"

namespace eng {

class AnimationCurve;
struct TweenRecord;

// How a tween with several loops plays them: each from the start again, or
// forth and back.
enum class LoopType { Restart, Yoyo };

// Names one started tween (see Tween). The setters chain and change the
// tween while it runs:
//     Tween::Scale(t, {1, 1, 1}, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).SetUpdate(true);
// Once the tween has completed or been killed the handle reads as inactive
// and its setters do nothing; it never names a later tween, so keeping one
// is always safe. The default handle names nothing.
class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& SetEase(Ease ease);
    // Shapes the progress by a curve over its keys' time range; an empty
    // curve runs linear.
    TweenHandle& SetEase(const AnimationCurve& curve);
    // The ease, or the curve when the ease is None.
    TweenHandle& SetEase(Ease ease, const AnimationCurve& curveWhenNone);
    // Seconds before the tween starts; it takes its start value then.
    TweenHandle& SetDelay(float seconds);
    // loops: how many times it plays (-1: forever). Default 1.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: advances by unscaled time, so it plays while the game is paused.
    TweenHandle& SetUpdate(bool ignoreTimeScale);
    // Called once, when the last loop ends or on Kill(true); not when it is
    // killed without completing or its target is destroyed.
    TweenHandle& OnComplete(std::function<void()> callback);

    bool IsActive() const;
    // Stops it; with complete, first jumps to the end value and completes.
    void Kill(bool complete = false);

    bool operator==(const TweenHandle&) const = default;

private:
    friend class TweenSystem;
    TweenHandle(uint32_t system, uint32_t index, uint32_t generation)
        : system_(system), index_(index), generation_(generation) {}
    TweenRecord* Record() const;

    uint32_t system_ = 0;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace eng
