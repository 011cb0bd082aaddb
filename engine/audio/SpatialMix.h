#pragma once
#include "engine/core/Math.h"

namespace eng {

// How loud and where a positional sound is heard. offset is the source's
// position minus the listener's (world units). The gain is 1 up to
// minDistance, falls linearly to 0 at maxDistance and stays 0 beyond; the pan
// follows the horizontal offset, reaching kMaxPan at half of maxDistance.
// spatialBlend 0 is flat (gain 1, centred), 1 fully positional.
struct SpatialMix {
    float gain = 1;
    float pan = 0;

    static constexpr float kMaxPan = 0.8f;  // never all in one ear

    static SpatialMix For(Vec2 offset, float spatialBlend, float minDistance, float maxDistance);
};

}  // namespace eng
