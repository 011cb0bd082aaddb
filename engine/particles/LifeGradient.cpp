#include "engine/particles/LifeGradient.h"

#include "engine/particles/LifeCurve.h"

namespace eng {
namespace {

Color Mix(const Color& a, const Color& b, float s) {
    return {Lerp(a.r, b.r, s), Lerp(a.g, b.g, s), Lerp(a.b, b.b, s), Lerp(a.a, b.a, s)};
}

}  // namespace

Color LifeGradient::Evaluate(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().t) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& b = keys[i];
        if (t > b.t) continue;
        const Key& a = keys[i - 1];
        const float span = b.t - a.t;
        return span > 0 ? Mix(a.color, b.color, (t - a.t) / span) : b.color;
    }
    return keys.back().color;
}

void FieldIO<LifeGradient>::Read(const Json& j, LifeGradient& out, ReadContext& ctx) {
    FieldIO<std::vector<LifeGradient::Key>>::Read(j, out.keys, ctx);
    CheckLifeKeys(out.keys, LifeGradient::kMaxKeys, ctx);
}

}  // namespace eng
