#pragma once
#include <vector>

#include "engine/scene/FieldIO.h"

namespace eng {

// One key of a curve: the value at a time, and the slopes (value per unit
// of time) the curve leaves it with (outTangent) and arrives with
// (inTangent).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// A curve drawn by a designer: keys in time order joined by cubic Hermite
// segments, flat before the first key and after the last. In scene data:
//   {"keys": [[time, value, inTangent, outTangent], ...]}
// ([time, value] gives flat tangents). Keys must be in time order.
class AnimationCurve {
public:
    std::vector<Keyframe> keys;

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}

    bool empty() const { return keys.empty(); }
    // 0 for an empty curve.
    float Evaluate(float time) const;
    // Evaluates with t in [0, 1] spread over the keys' time range, as a
    // tween reads a curve whatever times the designer used.
    float EvaluateNormalized(float t) const;
};

template <>
struct FieldIO<AnimationCurve> {
    static void Read(const Json& j, AnimationCurve& out, ReadContext& ctx);
};

}  // namespace eng
