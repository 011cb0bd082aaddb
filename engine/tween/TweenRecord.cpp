/*
 * Plays one tween: works out where it stands in time and writes the resulting value to an engine
 * object or through a setter. Advance uses up the delay, lets Begin take the start value once,
 * finds the loop the time falls in, then goes through Progress and Apply. ApplyEnd takes the same
 * last steps straight to a loop's end. The returned Step tells TweenSystem whether to complete or
 * release the record; onComplete is not called here.
 */
#include "engine/tween/TweenRecord.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// generation is left alone: setting it back to 1 would let old handles match the reused record.
void TweenRecord::Reset() {
    property = TweenProperty::Float;
    target.Reset();
    hasTarget = false;
    ownerObject = nullptr;
    from = {};
    to = {};
    shortestRotation = false;
    setter = nullptr;
    duration = 0;
    delayLeft = 0;
    elapsed = 0;
    ease = Ease::None;
    curve.keys.clear();
    useCurve = false;
    loops = 1;
    loopType = LoopType::Restart;
    loopsDone = 0;
    ignoreTimeScale = false;
    started = false;
    onComplete = nullptr;
}

// Runs when the delay is over, so changes made to the target during the delay count towards the
// start value.
void TweenRecord::Begin() {
    started = true;
    Object* t = target.get();
    if (!t) return;  // a float tween keeps the start it was given
    // The casts are unchecked. property alone decides the type, so target must be of the type
    // listed for it in TweenProperty.
    switch (property) {
        case TweenProperty::LocalPosition:
            from = static_cast<Transform*>(t)->localPosition;
            break;
        case TweenProperty::Position:
            from = static_cast<Transform*>(t)->position();
            break;
        case TweenProperty::LocalScale:
            from = static_cast<Transform*>(t)->localScale;
            break;
        case TweenProperty::LocalRotation:
            // With shortestRotation this is then shifted by whole turns: 350 to 10 becomes -10 to
            // 10, a turn of 20 degrees instead of 340.
            from.x = static_cast<Transform*>(t)->localRotation;
            break;
        case TweenProperty::SpriteAlpha:
            from.x = static_cast<SpriteRenderer*>(t)->color.a;
            break;
        case TweenProperty::CanvasGroupAlpha:
            from.x = static_cast<CanvasGroup*>(t)->alpha;
            break;
        case TweenProperty::AnchoredPosition:
            from = static_cast<RectTransform*>(t)->anchoredPosition;
            break;
        case TweenProperty::Float:
            break;
    }
    // The short way round ends exactly on the value asked for; the start
    // moves to the equivalent angle instead.
    if (property == TweenProperty::LocalRotation && shortestRotation)
        from.x = to.x - std::remainder(to.x - from.x, 360.0f);
}

TweenRecord::Step TweenRecord::Advance(float seconds) {
    if (TargetLost()) return Step::TargetLost;
    if (!started) {
        delayLeft -= seconds;
        if (delayLeft > 0) return Step::Running;
        // With 0.1 left and a frame of 0.25, delayLeft reaches -0.15 and 0.15 seconds play.
        seconds = -delayLeft;  // the rest of this frame plays
        delayLeft = 0;
        Begin();
    }
    // Handled apart because the code below divides by duration. An endless tween stays Running
    // here and keeps applying its end value.
    if (duration <= 0) {
        if (!Forever()) loopsDone = LastLoop();
        Apply(Progress(1, loopsDone));
        return Forever() ? Step::Running : Step::Completed;
    }
    elapsed += seconds;
    if (elapsed >= duration) {
        // One long frame may cross several loops. With duration 1 and loops 3, elapsed 2.5 gives
        // whole 2 and goes on at 0.5 in the last loop; elapsed 3 gives whole 3, past LastLoop() of
        // 2, and completes.
        const double whole = std::floor(double(elapsed) / duration);
        if (!Forever() && loopsDone + whole > LastLoop()) {
            loopsDone = LastLoop();
            Apply(Progress(1, loopsDone));
            return Step::Completed;
        }
        elapsed = float(double(elapsed) - whole * duration);
        // Forever only needs the direction of the loop it is in.
        loopsDone = Forever() ? int(std::fmod(loopsDone + whole, 2.0)) : loopsDone + int(whole);
    }
    Apply(Progress(elapsed / duration, loopsDone));
    return Step::Running;
}

// Skips what is left of the delay. An endless tween has no last loop, so it goes to the end of the
// one it is in.
void TweenRecord::ApplyEnd() {
    if (TargetLost()) return;
    if (!started) Begin();
    if (!Forever()) loopsDone = LastLoop();
    Apply(Progress(1, loopsDone));
}

float TweenRecord::Progress(float loopFraction, int loopIndex) const {
    // Time is mirrored before easing, so a backward loop retraces the forward one: 0.25 into it
    // evaluates at 0.75.
    const bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    const float t = backwards ? 1 - loopFraction : loopFraction;
    return useCurve ? curve.EvaluateNormalized(t) : EaseValue(ease, t);
}

void TweenRecord::Apply(float progress) {
    const Vec3 v = from + (to - from) * progress;
    if (property == TweenProperty::Float) {
        // The setter may kill this very tween. TweenSystem puts off Reset while busy_ is above
        // zero, so the function is not cleared during its own call.
        if (setter) setter(v.x);
        return;
    }
    Object* t = target.get();
    if (!t) return;
    switch (property) {
        case TweenProperty::LocalPosition:
            static_cast<Transform*>(t)->localPosition = v;
            break;
        case TweenProperty::Position:
            static_cast<Transform*>(t)->SetPosition(v);
            break;
        case TweenProperty::LocalScale:
            static_cast<Transform*>(t)->localScale = v;
            break;
        case TweenProperty::LocalRotation:
            static_cast<Transform*>(t)->localRotation = v.x;
            break;
        case TweenProperty::SpriteAlpha:
            static_cast<SpriteRenderer*>(t)->color.a = v.x;
            break;
        case TweenProperty::CanvasGroupAlpha:
            static_cast<CanvasGroup*>(t)->alpha = v.x;
            break;
        case TweenProperty::AnchoredPosition:
            static_cast<RectTransform*>(t)->anchoredPosition = v.xy();
            break;
        case TweenProperty::Float:
            break;
    }
}

}  // namespace eng
