#pragma once
#include "engine/scene/FieldIO.h"
#include "engine/time/Random.h"

namespace eng {

// A value picked anew for each particle, uniformly in [min, max]. In data
// either {"min": a, "max": b} or one number for a fixed value; max below
// min is refused.
struct FloatRange {
    float min = 0;
    float max = 0;

    static constexpr auto fields = std::tuple{
        Field{"min", &FloatRange::min},
        Field{"max", &FloatRange::max},
    };

    float Pick(Random& random) const { return random.Range(min, max); }
};

template <>
struct FieldIO<FloatRange> {
    static void Read(const Json& j, FloatRange& out, ReadContext& ctx);
};

}  // namespace eng
