/*
 * Reduces the source's offset to one gain and one pan, keeping no state between calls.
 */
#include "engine/audio/SpatialMix.h"

namespace eng {

SpatialMix SpatialMix::For(Vec2 offset, float spatialBlend, float minDistance, float maxDistance) {
    const float blend = Clamp(spatialBlend, 0, 1);
    const float distance = offset.Length();
    float attenuation;
    if (distance <= minDistance) {
        attenuation = 1;
    } else if (distance >= maxDistance) {
        attenuation = 0;
    } else {
        // Getting here means minDistance < distance < maxDistance, so the divisor is positive.
        // With limits 2 and 10, distance 4 gives 0.75.
        attenuation = 1.0f - (distance - minDistance) / (maxDistance - minDistance);
    }
    const float halfRange = maxDistance > 0 ? maxDistance * 0.5f : 1.0f;
    const float pan = Clamp(offset.x / halfRange, -1, 1) * kMaxPan;
    return {Lerp(1.0f, attenuation, blend), pan * blend};
}

}  // namespace eng
