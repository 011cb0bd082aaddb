/*
 * Checks a monster's tuning values one after another and returns a text for the first that fails,
 * so a second mistake shows only once the first is corrected.
 */
#include "game/monsters/MonsterData.h"

#include <cmath>

std::string MonsterData::Problem() const {
    const struct {
        const char* field;
        float value;
    } nonNegative[] = {
        {"appearDelay", appearDelay},
        {"moveSpeed", moveSpeed},
        {"damage", damage},
        {"avoidDist", avoidDist},
        {"attackDist", attackDist},
        {"chaseRepathTime", chaseRepathTime},
        {"idleTime", idleTime.x},
        {"idleTime", idleTime.y},
        {"idleTime1", idleTime1},
        {"leapLaunchSpeed", leapLaunchSpeed.x},
        {"leapLaunchSpeed", leapLaunchSpeed.y},
        {"leapRate", leapRate},
    };
    if (goThroughDoor < 0) return "goThroughDoor: is negative";
    for (const auto& entry : nonNegative) {
        // This test comes before the sign test because NaN compares false with everything, so
        // `value < 0` alone would let it through.
        if (!std::isfinite(entry.value)) return std::string(entry.field) + ": is not a finite number";
        if (entry.value < 0) return std::string(entry.field) + ": is negative";
    }
    // Equal bounds pass, as in the default leapLaunchSpeed {4, 4}; {0.4, 0.2} is refused.
    if (idleTime.y < idleTime.x) return "idleTime: the upper bound is below the lower";
    if (leapLaunchSpeed.y < leapLaunchSpeed.x) return "leapLaunchSpeed: the upper bound is below the lower";
    return {};
}
