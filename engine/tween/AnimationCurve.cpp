/*
 * Reads keyed curves from JSON and evaluates them. Read checks each key and keeps the list in time
 * order, which the binary search in Evaluate depends on. EvaluateNormalized only maps a fraction
 * to a key time and leaves the rest to Evaluate.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace eng {

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The first key later than `time`; the segment starts one before it.
    const auto later =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(later - 1);
    const Keyframe& b = *later;
    const float span = b.time - a.time;
    // With sorted keys the search gives a.time <= time < b.time, so this only guards the division
    // when keys were filled in out of order.
    if (span <= 0) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite blend; tangents are slopes per unit of time, so span rescales them to s. At s
    // = 0.5 the weights are 0.5, 0.125, 0.5 and -0.125.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * a.outTangent * span + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * b.inTangent * span;
}

// Keys running from time 2 to 6 turn t = 0.25 into time 3.
float AnimationCurve::EvaluateNormalized(float t) const {
    if (keys.empty()) return 0;
    const float start = keys.front().time;
    return Evaluate(start + t * (keys.back().time - start));
}

void FieldIO<AnimationCurve>::Read(const Json& j, AnimationCurve& out, ReadContext& ctx) {
    if (!j.is_object())
        ctx.Fail("expected a curve {\"keys\": [[time, value, inTangent, outTangent], ...]}, found " + JsonKind(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() != "keys") ctx.Fail("unknown curve field \"" + it.key() + "\" (a curve has only \"keys\")");
    }
    // Cleared before the lookup, so an object without "keys" yields an empty curve.
    out.keys.clear();
    const auto keys = j.find("keys");
    if (keys == j.end()) return;
    if (!keys->is_array()) ctx.Fail("curve keys: expected a list, found " + JsonKind(*keys));
    for (size_t i = 0; i < keys->size(); ++i) {
        const Json& key = (*keys)[i];
        const std::string which = "curve key " + std::to_string(i);
        if (!key.is_array() || (key.size() != 2 && key.size() != 4))
            ctx.Fail(which + ": expected [time, value] or [time, value, inTangent, outTangent], found " +
                     JsonKind(key));
        // The zeros remain as flat tangents when a key has only two numbers.
        float v[4] = {0, 0, 0, 0};
        for (size_t n = 0; n < key.size(); ++n) {
            if (!key[n].is_number()) ctx.Fail(which + ": expected numbers, found " + JsonKind(key[n]));
            v[n] = key[n].get<float>();
            if (!std::isfinite(v[n])) ctx.Fail(which + ": numbers must be finite");
        }
        // Equal times pass: two keys at one time make the curve jump there.
        if (!out.keys.empty() && v[0] < out.keys.back().time)
            ctx.Fail(which + ": time " + std::to_string(v[0]) + " comes before the previous key's");
        out.keys.push_back({v[0], v[1], v[2], v[3]});
    }
}

}  // namespace eng
