#include "engine/time/SequenceWait.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace eng {
namespace {

// Float deltas summed over many frames land a hair below a round target;
// this slack (far below one frame) keeps Wait(0.5f) at exactly 30 frames of
// 1/60 s instead of 31.
constexpr double kSecondsSlack = 1e-6;

// A NaN from bad data would otherwise never be reached.
double Sanitized(double seconds) {
    return std::isnan(seconds) ? 0.0 : seconds;
}

}  // namespace

SequenceWait SequenceWait::Seconds(double seconds) {
    SequenceWait wait(Kind::ScaledSeconds);
    wait.seconds_ = Sanitized(seconds);
    return wait;
}

SequenceWait SequenceWait::RealtimeSeconds(double seconds) {
    SequenceWait wait(Kind::UnscaledSeconds);
    wait.seconds_ = Sanitized(seconds);
    return wait;
}

SequenceWait SequenceWait::Frames(int frames) {
    SequenceWait wait(Kind::Frames);
    wait.framesLeft_ = std::max(frames, 1);
    return wait;
}

SequenceWait SequenceWait::Until(std::function<bool()> condition) {
    SequenceWait wait(Kind::Condition);
    wait.condition_ = std::move(condition);
    return wait;
}

bool SequenceWait::Advance(const Time& time) {
    switch (kind_) {
        case Kind::ScaledSeconds:
            elapsed_ += time.deltaTime();
            return elapsed_ + kSecondsSlack >= seconds_;
        case Kind::UnscaledSeconds:
            elapsed_ += time.unscaledDeltaTime();
            return elapsed_ + kSecondsSlack >= seconds_;
        case Kind::Frames:
            return --framesLeft_ <= 0;
        case Kind::Condition:
            return condition_();
    }
    return true;
}

}  // namespace eng
