/*
 * Evaluates a multiplier over a particle's life, finds its peak and reads its keys from JSON.
 */
#include "engine/particles/LifeCurve.h"

#include <algorithm>

namespace eng {

float LifeCurve::Evaluate(float t) const {
    return SampleLifeKeys(keys, t, &Key::value, 1.0f, [](float a, float b, float s) { return Lerp(a, b, s); });
}

float LifeCurve::Max() const {
    // Straight lines peak at a key, so checking the keys is enough. Starting from the first key
    // lets the result be below 1.
    float most = keys.empty() ? 1 : keys.front().value;
    for (const Key& key : keys)
        most = std::max(most, key.value);
    return most;
}

void FieldIO<LifeCurve>::Read(const Json& j, LifeCurve& out, ReadContext& ctx) {
    FieldIO<std::vector<LifeCurve::Key>>::Read(j, out.keys, ctx);
    CheckLifeKeys(out.keys, LifeCurve::kMaxKeys, ctx);
}

}  // namespace eng
