#pragma once
#include "engine/physics/WorldShape.h"

namespace eng {

struct SweepHit {
    double distance = 0;  // how far the box centre travelled before contact
    DVec2 normal;         // the surface normal at the contact, pointing at the box
    DVec2 point;          // the contact point on the shape's surface
    bool startedInside = false;
};

// Sweeps an axis-aligned box (centre, half size; a zero half size is a ray)
// along the unit `direction` for up to `maxDistance` (> 0) and finds where it
// first touches `shape`.
//
// - Touching counts: a box already touching a surface and moving into it
//   hits at distance 0 with that surface's normal; one moving away from it
//   does not hit. A box sliding exactly level with a surface (grazing it)
//   hits where it first touches it, with that surface's normal.
// - A box that already overlaps the shape (positive area, or a ray starting
//   strictly inside) hits at distance 0 with the normal opposite to the
//   direction and the box centre as the point.
// - Faces parallel to the axes give exact axis normals; slanted polygon edges
//   their edge normal; circles the radial normal.
bool SweepBox(const WorldShape& shape, DVec2 center, DVec2 half, DVec2 direction, double maxDistance, SweepHit& hit);

}  // namespace eng
