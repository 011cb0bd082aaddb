/*
 * Turns measured or fixed frame lengths into deltas, running totals and fixed steps. BeginFrame
 * feeds capped, scaled time into an accumulator that FixedStepsDue then drains. The installed
 * clock is a single process-wide pointer that owns nothing, so it must be reset before the clock
 * it points to is destroyed.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Sums of float deltas land a hair below an exact multiple of the step;
// without this slack a step would slip into the next frame now and then.
constexpr double kStepSlack = 1e-9;

Time*& Installed() {
    static Time* installed = nullptr;
    return installed;
}

Time& Fallback() {
    static Time fallback;
    return fallback;
}

}  // namespace

Time& Time::Current() {
    Time* installed = Installed();
    return installed ? *installed : Fallback();
}

void Time::SetCurrent(Time* time) {
    Installed() = time;
}

double Time::FrameLength(double measuredRealSeconds) const {
    if (mode_ == Mode::FixedStep) return kFixedFrameStep;
    if (!std::isfinite(measuredRealSeconds) || measuredRealSeconds < 0.0) return 0.0;
    return measuredRealSeconds;
}

void Time::BeginFrame(double measuredRealSeconds) {
    const double length = FrameLength(measuredRealSeconds);
    ++frameCount_;
    realtime_ += length;
    unscaledDeltaTime_ = std::min(length, maxDeltaTime_);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    unscaledTime_ += unscaledDeltaTime_;
    time_ += deltaTime_;
    fixedAccumulator_ += deltaTime_;
}

void Time::SetTimeScale(float scale) {
    timeScale_ = (std::isfinite(scale) && scale > 0.0f) ? double(scale) : 0.0;
}

void Time::SetMaxDeltaTime(float seconds) {
    if (std::isfinite(seconds) && seconds > 0.0f) maxDeltaTime_ = seconds;
}

// Spends the accumulator in steps of 0.02 s: 0.05 gives 2 steps and carries 0.01, while 0.3 gives
// the maximum of 8 and drops the remaining 0.14.
int Time::FixedStepsDue() {
    int steps = 0;
    while (fixedAccumulator_ + kStepSlack >= kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= kFixedDeltaTime;
        ++steps;
    }
    if (fixedAccumulator_ + kStepSlack >= kFixedDeltaTime) fixedAccumulator_ = 0.0;
    // The slack can grant a step a hair early, which leaves a tiny negative remainder.
    fixedAccumulator_ = std::max(fixedAccumulator_, 0.0);
    return steps;
}

}  // namespace eng
