/*
 * Builds a box's world shape: axis-aligned at quarter turns, otherwise a polygon whose points live
 * in corners_ because the shape refers to them.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace eng {

WorldShape BoxCollider::BuildWorldShape() const {
    const Placement placement = WorldPlacement();
    const Vec2 half{std::fabs(size.x) / 2, std::fabs(size.y) / 2};
    if (placement.quarterTurn()) {
        DVec2 worldHalf{half.x * placement.scale.x, half.y * placement.scale.y};
        // At 90 or 270 degrees the sides swap: half extents 2 by 1 become 1 by 2.
        if (placement.cosine == 0) worldHalf = {worldHalf.y, worldHalf.x};
        return WorldShape::Box(placement.Apply({0, 0}), worldHalf);
    }
    corners_ = {placement.Apply({-half.x, -half.y}), placement.Apply({half.x, -half.y}),
                placement.Apply({half.x, half.y}), placement.Apply({-half.x, half.y})};
    return WorldShape::Polygon(corners_.data(), 4);
}

}  // namespace eng
