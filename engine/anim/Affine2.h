#pragma once
#include <cmath>

#include "engine/core/Math.h"

namespace eng {

// A 2D affine map: p' = [a b; c d] p + (x, y). Bones and attachments are
// placed with these; composing keeps parents' rotation and scale, shear
// included.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;
    float x = 0, y = 0;

    // Translate, then rotate (degrees, counter-clockwise), then scale: the
    // placement of a bone or an attachment in its parent's space.
    static Affine2 FromPlacement(Vec2 position, float rotationDeg, Vec2 scale) {
        const float radians = rotationDeg * kDegToRad;
        const float cosA = std::cos(radians), sinA = std::sin(radians);
        return {cosA * scale.x, -sinA * scale.y, sinA * scale.x, cosA * scale.y, position.x, position.y};
    }

    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d,     c * o.a + d * o.c,
                c * o.b + d * o.d, a * o.x + b * o.y + x, c * o.x + d * o.y + y};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + x, c * p.x + d * p.y + y}; }
    Vec2 origin() const { return {x, y}; }
    float Determinant() const { return a * d - b * c; }
};

}  // namespace eng
