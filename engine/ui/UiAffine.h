#pragma once
#include <cmath>
#include <optional>

#include "engine/core/Math.h"

namespace eng {

// A 2D affine map: p' = (a x + c y + tx, b x + d y + ty). The interface uses
// it to carry points between an element's local coordinates and the screen,
// so scaled and turned elements are hit where they are drawn.
struct UiAffine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static UiAffine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static UiAffine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise in a y-up frame.
    static UiAffine Rotate(float degrees) {
        const float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }

    // This map applied after `inner`.
    UiAffine operator*(const UiAffine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    // None for a map that squashes the plane (an element scaled to zero).
    std::optional<UiAffine> Inverse() const {
        const float det = Determinant();
        if (std::fabs(det) < 1e-12f) return std::nullopt;
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return UiAffine{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
};

}  // namespace eng
