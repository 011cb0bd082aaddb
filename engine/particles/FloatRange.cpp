/*
 * Reads a number range from JSON in either of its two forms and reports one whose ends are
 * reversed.
 */
#include "engine/particles/FloatRange.h"

namespace eng {

void FieldIO<FloatRange>::Read(const Json& j, FloatRange& out, ReadContext& ctx) {
    if (j.is_number()) {
        out.min = out.max = ReadFiniteFloat(j, ctx);
        return;
    }
    if (!j.is_object()) ctx.Fail("expected a number or {\"min\": a, \"max\": b}, found " + JsonKind(j));
    ReadFields(j, out, ctx);
    // Equal ends pass and act as a fixed value.
    if (out.max < out.min) {
        ctx.PushField("max");
        ctx.Fail("max (" + std::to_string(out.max) + ") is below min (" + std::to_string(out.min) + ")");
    }
}

}  // namespace eng
