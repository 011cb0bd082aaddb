/*
 * Blends a colour over a particle's life from keys read from JSON, with the same sampling and key
 * checks as LifeCurve.
 */
#include "engine/particles/LifeGradient.h"

#include "engine/particles/LifeKeys.h"

namespace eng {
namespace {

// Alpha is blended like the other channels, so a gradient can fade a particle out.
Color Mix(const Color& a, const Color& b, float s) {
    return {Lerp(a.r, b.r, s), Lerp(a.g, b.g, s), Lerp(a.b, b.b, s), Lerp(a.a, b.a, s)};
}

}  // namespace

Color LifeGradient::Evaluate(float t) const {
    return SampleLifeKeys(keys, t, &Key::color, Color{}, Mix);
}

void FieldIO<LifeGradient>::Read(const Json& j, LifeGradient& out, ReadContext& ctx) {
    FieldIO<std::vector<LifeGradient::Key>>::Read(j, out.keys, ctx);
    CheckLifeKeys(out.keys, LifeGradient::kMaxKeys, ctx);
}

}  // namespace eng
