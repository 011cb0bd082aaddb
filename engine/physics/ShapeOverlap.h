#pragma once
#include "engine/physics/WorldShape.h"

namespace eng {

// Static overlap tests between world shapes. Shapes are closed: touching
// counts as overlapping. Polygons are areas bounded by their outline (even-odd
// rule), so concave outlines work; a self-crossing outline is not supported.

bool ShapesOverlap(const WorldShape& a, const WorldShape& b);
bool ShapeContainsPoint(const WorldShape& shape, DVec2 point);

// Helpers the sweeps share.
// strictly: a point on the outline is not inside.
bool PolygonContainsPoint(const WorldShape& polygon, DVec2 point, bool strictly);
// The unit normal of edge i (points[i] to points[i+1]) pointing out of the
// area (for an outline with no area, the left-hand normal). Axis-aligned
// edges get exact axis normals.
DVec2 PolygonOutwardNormal(const WorldShape& polygon, int edge);
// strictly: the segment must pass through the open box, not only touch it.
bool SegmentTouchesBox(DVec2 a, DVec2 b, DVec2 center, DVec2 half, bool strictly);

}  // namespace eng
