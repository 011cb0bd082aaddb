#include "engine/anim/Curve.h"

namespace eng {
namespace {

// One coordinate of the cubic through 0, p1, p2, 1 at parameter s.
float CubicAt(float p1, float p2, float s) {
    const float inv = 1 - s;
    return 3 * inv * inv * s * p1 + 3 * inv * s * s * p2 + s * s * s;
}

}  // namespace

float Curve::Apply(float t) const {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (kind) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            return 0;
        case Kind::Bezier:
            break;
    }
    // x(s) rises monotonically for control x in [0, 1]: bisect for the s
    // whose x is t. Twenty halvings are finer than a float's step here.
    float lo = 0, hi = 1;
    for (int i = 0; i < 20; ++i) {
        const float mid = (lo + hi) * 0.5f;
        if (CubicAt(cx1, cx2, mid) < t) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return CubicAt(cy1, cy2, (lo + hi) * 0.5f);
}

}  // namespace eng
