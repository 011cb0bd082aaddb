#pragma once

namespace eng {

// How a key eases into the next one. A bezier runs from (0, 0) to (1, 1)
// through the control points (cx1, cy1) and (cx2, cy2), as CSS's
// cubic-bezier: x is the time between the two keys, y the blend. The
// control points' x stay in [0, 1] (the loader checks) so time never runs
// backwards; y may overshoot.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;

    static Curve Bezier(float cx1, float cy1, float cx2, float cy2) { return {Kind::Bezier, cx1, cy1, cx2, cy2}; }

    // The blend at t in [0, 1) of the way to the next key: t for linear,
    // 0 for stepped (the value holds until the next key).
    float Apply(float t) const;
};

}  // namespace eng
