#include "engine/particles/LifeCurve.h"

#include <algorithm>

namespace eng {

float LifeCurve::Evaluate(float t) const {
    if (keys.empty()) return 1;
    if (t <= keys.front().t) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& b = keys[i];
        if (t > b.t) continue;
        const Key& a = keys[i - 1];
        const float span = b.t - a.t;
        return span > 0 ? Lerp(a.value, b.value, (t - a.t) / span) : b.value;
    }
    return keys.back().value;
}

float LifeCurve::Max() const {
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
