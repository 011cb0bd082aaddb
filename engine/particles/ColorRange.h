#pragma once
#include "engine/core/Math.h"
#include "engine/scene/FieldIO.h"
#include "engine/time/Random.h"

namespace eng {

// A colour picked for each particle somewhere between two colours (one
// random step along the line, so the mix stays a blend of the two). In data
// {"min": colour, "max": colour} or one colour for a fixed one.
struct ColorRange {
    Color min;
    Color max;

    static constexpr auto fields = std::tuple{
        Field{"min", &ColorRange::min},
        Field{"max", &ColorRange::max},
    };

    Color Pick(Random& random) const;
};

template <>
struct FieldIO<ColorRange> {
    static void Read(const Json& j, ColorRange& out, ReadContext& ctx);
};

}  // namespace eng
