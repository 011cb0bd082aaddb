#pragma once
#include "engine/core/Math.h"

namespace eng {

// An axis-aligned rectangle in interface coordinates (canvas units, y up).
struct UiRect {
    Vec2 min;
    Vec2 size;

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    // A point on the rectangle by fractions of its size: (0, 0) bottom-left, (1, 1) top-right.
    Vec2 PointAt(Vec2 fraction) const { return {min.x + size.x * fraction.x, min.y + size.y * fraction.y}; }
    // Edges count as inside, so neighbouring controls leave no gap between them.
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool operator==(const UiRect&) const = default;
};

}  // namespace eng
