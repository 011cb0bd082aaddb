/*
 * Builds the world disc around the offset; a radius of 0.5 scaled 2 by 3 becomes 1.5.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

namespace eng {

WorldShape CircleCollider::BuildWorldShape() const {
    const Placement placement = WorldPlacement();
    return WorldShape::Circle(placement.Apply({0, 0}),
                              std::fabs(radius) * std::max(placement.scale.x, placement.scale.y));
}

}  // namespace eng
