/*
 * Places the local points in the world on every call, reusing world_ so that repeated calls need
 * no new storage.
 */
#include "engine/physics/PolygonCollider.h"

namespace eng {

WorldShape PolygonCollider::BuildWorldShape() const {
    if (points.size() < 3) return {};
    const Placement placement = WorldPlacement();
    world_.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        world_[i] = placement.Apply(points[i]);
    return WorldShape::Polygon(world_.data(), int(world_.size()));
}

}  // namespace eng
