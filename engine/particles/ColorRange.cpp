/*
 * Picks a random colour between two ends and reads such a range from JSON.
 */
#include "engine/particles/ColorRange.h"

namespace eng {

Color ColorRange::Pick(Random& random) const {
    // A fixed colour returns before drawing, so it does not advance the random sequence.
    if (min == max) return min;
    const float t = random.Value();
    return {Lerp(min.r, max.r, t), Lerp(min.g, max.g, t), Lerp(min.b, max.b, t), Lerp(min.a, max.a, t)};
}

void FieldIO<ColorRange>::Read(const Json& j, ColorRange& out, ReadContext& ctx) {
    if (j.is_object()) {
        ReadFields(j, out, ctx);
        return;
    }
    FieldIO<Color>::Read(j, out.min, ctx);
    out.max = out.min;
}

}  // namespace eng
