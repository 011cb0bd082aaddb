/*
 * Implements the handle as a lookup: each setter finds the record again through the current
 * TweenSystem and does nothing if it is gone. No record pointer is kept between calls, so chained
 * calls stay valid.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenSystem.h"

namespace eng {

TweenRecord* TweenHandle::Record() const {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->Find(*this) : nullptr;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (TweenRecord* r = Record()) {
        r->ease = ease;
        r->useCurve = false;
    }
    return *this;
}

// Copies the keys, so the caller's curve may change or go away afterwards. With an empty curve
// useCurve stays off and the Linear set here applies.
TweenHandle& TweenHandle::SetEase(const AnimationCurve& curve) {
    if (TweenRecord* r = Record()) {
        r->curve.keys.assign(curve.keys.begin(), curve.keys.end());
        r->useCurve = !curve.empty();
        r->ease = Ease::Linear;
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease, const AnimationCurve& curveWhenNone) {
    return ease == Ease::None ? SetEase(curveWhenNone) : SetEase(ease);
}

// Ignored once the tween has started; negative and NaN delays become 0.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (TweenRecord* r = Record(); r && !r->started) r->delayLeft = seconds > 0 ? seconds : 0;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = Record()) {
        // Any negative count means forever, so -5 is stored as -1.
        r->loops = loops < 0 ? -1 : loops;
        r->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool ignoreTimeScale) {
    if (TweenRecord* r = Record()) r->ignoreTimeScale = ignoreTimeScale;
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (TweenRecord* r = Record()) r->onComplete = std::move(callback);
    return *this;
}

bool TweenHandle::IsActive() const {
    return Record() != nullptr;
}

void TweenHandle::Kill(bool complete) {
    if (TweenSystem* system = TweenSystem::Current()) system->Kill(*this, complete);
}

}  // namespace eng
