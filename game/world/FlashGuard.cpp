/*
 * Limits flashes with a sliding window: the times of the last three allowed ones are shared by all
 * callers. The setting is read from storage on each call, so a change applies at once.
 */
#include "game/world/FlashGuard.h"

#include "engine/scene/Runtime.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"

namespace {

// Real time of the last flashes allowed, oldest first.
double gRecent[FlashGuard::kMaxPerSecond] = {-10, -10, -10};

}  // namespace

bool FlashGuard::Reduced() {
    eng::Runtime* runtime = eng::Runtime::CurrentOrNull();
    return runtime && runtime->storage().settings().GetInt(kSettingKey, 0) == 1;
}

void FlashGuard::SetReduced(bool reduced) {
    eng::Runtime* runtime = eng::Runtime::CurrentOrNull();
    if (!runtime) return;
    runtime->storage().settings().SetInt(kSettingKey, reduced ? 1 : 0);
    runtime->storage().settings().Save();
}

bool FlashGuard::Allow() {
    if (!Reduced()) return true;
    const double now = eng::Time::Current().unscaledTime();
    // After flashes at 5.0, 5.3 and 5.6, one at 5.9 is refused and leaves no mark; at 6.0 it
    // passes.
    if (now - gRecent[0] < 1.0) return false;
    for (int i = 0; i + 1 < kMaxPerSecond; ++i)
        gRecent[i] = gRecent[i + 1];
    gRecent[kMaxPerSecond - 1] = now;
    return true;
}

float FlashGuard::Brightness(float strength) {
    return Reduced() ? strength * 0.5f : strength;
}

void FlashGuard::Reset() {
    for (double& t : gRecent)
        t = -10;
}
