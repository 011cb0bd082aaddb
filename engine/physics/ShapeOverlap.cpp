/*
 * Decides whether two world shapes share a point, outlines included. ShapesOverlap rejects pairs
 * by their bounds, orders the rest by kind and picks the test for that pair. Polygons are tested
 * edge by edge and then for containment, because a shape wholly inside another crosses no edge.
 * The strict variants let callers tell overlapping from mere touching.
 */
#include "engine/physics/ShapeOverlap.h"

#include <algorithm>
#include <utility>

namespace eng {
namespace {

bool BoundsTouch(const WorldShape& a, const WorldShape& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

DVec2 ClosestOnSegment(DVec2 a, DVec2 b, DVec2 p) {
    const DVec2 d = b - a;
    const double lengthSq = d.Dot(d);
    // Both ends coincide; dividing by the zero length would give NaN.
    if (lengthSq == 0) return a;
    // The clamp keeps the result on the segment: from (0, 0) to (4, 0) with p (6, 3), t is 24 / 16
    // = 1.5, cut to 1, giving (4, 0).
    const double t = std::clamp((p - a).Dot(d) / lengthSq, 0.0, 1.0);
    return a + d * t;
}

bool OnSegment(DVec2 a, DVec2 b, DVec2 p) {
    // A zero cross product puts p on the endless line, and the range tests limit it to the
    // segment. The comparison is exact, with no tolerance.
    return (b - a).Cross(p - a) == 0 && p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) &&
           p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y);
}

// Reducing to a sign first keeps the products in SegmentsTouch from underflowing to 0 when the
// cross products are tiny.
int Side(double v) {
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

bool SegmentsTouch(DVec2 a, DVec2 b, DVec2 c, DVec2 d) {
    const int d1 = Side((b - a).Cross(c - a));
    const int d2 = Side((b - a).Cross(d - a));
    const int d3 = Side((d - c).Cross(a - c));
    const int d4 = Side((d - c).Cross(b - c));
    // A proper crossing: each segment's ends lie on opposite sides of the other. (0, 0)-(4, 0) and
    // (2, -1)-(2, 1) give signs -1, 1 and 1, -1.
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    // What remains is an end lying on the other segment, which also covers segments overlapping
    // along one line.
    return (d1 == 0 && OnSegment(a, b, c)) || (d2 == 0 && OnSegment(a, b, d)) || (d3 == 0 && OnSegment(c, d, a)) ||
           (d4 == 0 && OnSegment(c, d, b));
}

bool SegmentTouchesCircle(DVec2 a, DVec2 b, DVec2 center, double radius) {
    const DVec2 d = ClosestOnSegment(a, b, center) - center;
    return d.Dot(d) <= radius * radius;
}

bool BoxTouchesCircle(const WorldShape& box, const WorldShape& circle) {
    const DVec2 k = circle.center;
    // Clamping the circle's centre into the box gives the box's nearest point; a centre already
    // inside maps to itself, at distance 0.
    const DVec2 nearest{std::clamp(k.x, box.min.x, box.max.x), std::clamp(k.y, box.min.y, box.max.y)};
    const DVec2 d = nearest - k;
    return d.Dot(d) <= circle.radius * circle.radius;
}

template <class EdgeTest>
bool AnyEdge(const WorldShape& polygon, EdgeTest&& test) {
    for (int i = 0; i < polygon.count; ++i) {
        // The modulo adds the closing edge from the last point back to the first.
        if (test(polygon.points[i], polygon.points[(i + 1) % polygon.count])) return true;
    }
    return false;
}

bool PolygonTouches(const WorldShape& polygon, const WorldShape& other) {
    switch (other.kind) {
        case WorldShape::Kind::Box:
            // The edge test treats the box as filled, so a polygon wholly inside it is found here.
            // Only the box inside the polygon is left, and then its centre settles it.
            return AnyEdge(
                       polygon,
                       [&](DVec2 a, DVec2 b) { return SegmentTouchesBox(a, b, other.center, other.half, false); }) ||
                   PolygonContainsPoint(polygon, other.center, false);
        case WorldShape::Kind::Circle:
            return AnyEdge(polygon,
                           [&](DVec2 a, DVec2 b) { return SegmentTouchesCircle(a, b, other.center, other.radius); }) ||
                   PolygonContainsPoint(polygon, other.center, false);
        case WorldShape::Kind::Polygon:
            // Outlines are not filled, so if no edges touch, either polygon may hold the other and
            // both directions are checked. One vertex is enough, since without a crossing all of
            // them lie on the same side.
            return AnyEdge(polygon,
                           [&](DVec2 a, DVec2 b) {
                               return AnyEdge(other, [&](DVec2 c, DVec2 d) { return SegmentsTouch(a, b, c, d); });
                           }) ||
                   PolygonContainsPoint(polygon, other.points[0], false) ||
                   PolygonContainsPoint(other, polygon.points[0], false);
        case WorldShape::Kind::None:
            break;
    }
    return false;
}

}  // namespace

bool SegmentTouchesBox(DVec2 a, DVec2 b, DVec2 c, DVec2 h, bool strictly) {
    auto overlaps = [strictly](double lo1, double hi1, double lo2, double hi2) {
        return strictly ? (hi1 > lo2 && lo1 < hi2) : (hi1 >= lo2 && lo1 <= hi2);
    };
    if (!overlaps(std::min(a.x, b.x), std::max(a.x, b.x), c.x - h.x, c.x + h.x)) return false;
    if (!overlaps(std::min(a.y, b.y), std::max(a.y, b.y), c.y - h.y, c.y + h.y)) return false;
    // The segment's own axis; axis-aligned segments are settled above.
    const DVec2 n{a.y - b.y, b.x - a.x};
    // A segment with equal ends also stops here, settled as a point by the two range tests.
    if (n.x == 0 || n.y == 0) return true;
    // The normal is not unit length, but gap and reach scale alike. For a box of half (1, 1) at
    // the origin and the segment (0, 3)-(3, 0), n is (3, 3), gap 9 and reach 6, so they are apart
    // although their bounds meet.
    const double gap = std::fabs(a.Dot(n) - c.Dot(n));
    const double reach = h.x * std::fabs(n.x) + h.y * std::fabs(n.y);
    return strictly ? gap < reach : gap <= reach;
}

bool PolygonContainsPoint(const WorldShape& polygon, DVec2 p, bool strictly) {
    if (polygon.kind != WorldShape::Kind::Polygon) return false;
    bool inside = false;
    for (int i = 0, j = polygon.count - 1; i < polygon.count; j = i++) {
        const DVec2 a = polygon.points[i], b = polygon.points[j];
        // Checked before the crossing count, whose answer for a point on the outline would depend
        // on which edge it lies on.
        if (OnSegment(a, b, p)) return !strictly;
        // Counts edges crossed by a ray towards +x; an odd count means inside. Comparing with > at
        // both ends counts a vertex shared by two edges consistently, and skips level edges, for
        // which the division would be by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// In a counter-clockwise outline the bottom edge (0, 0)-(4, 0) has d = (4, 0), so n = (0, -4) and
// the result is (0, -1). Repeated points have no direction and give a zero normal.
DVec2 PolygonOutwardNormal(const WorldShape& polygon, int edge) {
    const DVec2 a = polygon.points[edge];
    const DVec2 b = polygon.points[(edge + 1) % polygon.count];
    const DVec2 d = b - a;
    const double length = d.Length();
    if (length == 0) return {0, 0};
    // Counter-clockwise outlines have their area on the left of each edge.
    const DVec2 n = polygon.winding > 0 ? DVec2{d.y, -d.x} : DVec2{-d.y, d.x};
    // Axis-aligned edges keep exact unit normals.
    if (n.x == 0) return {0, n.y > 0 ? 1.0 : -1.0};
    if (n.y == 0) return {n.x > 0 ? 1.0 : -1.0, 0};
    return n * (1.0 / length);
}

bool ShapeContainsPoint(const WorldShape& s, DVec2 p) {
    switch (s.kind) {
        case WorldShape::Kind::Box:
            return p.x >= s.min.x && p.x <= s.max.x && p.y >= s.min.y && p.y <= s.max.y;
        case WorldShape::Kind::Circle: {
            const DVec2 d = p - s.center;
            return d.Dot(d) <= s.radius * s.radius;
        }
        case WorldShape::Kind::Polygon:
            return PolygonContainsPoint(s, p, false);
        case WorldShape::Kind::None:
            break;
    }
    return false;
}

bool ShapesOverlap(const WorldShape& first, const WorldShape& second) {
    if (first.kind == WorldShape::Kind::None || second.kind == WorldShape::Kind::None) return false;
    if (!BoundsTouch(first, second)) return false;
    const WorldShape* a = &first;
    const WorldShape* b = &second;
    // Halves the cases. The tests below need Kind to order Box before Circle before Polygon, so
    // reordering that enum would send pairs to the wrong test.
    if (a->kind > b->kind) std::swap(a, b);
    if (b->kind == WorldShape::Kind::Polygon) return PolygonTouches(*b, *a);
    if (a->kind == WorldShape::Kind::Box && b->kind == WorldShape::Kind::Box) return true;  // bounds are the boxes
    if (a->kind == WorldShape::Kind::Box) return BoxTouchesCircle(*a, *b);
    // Only two circles are left: radii 1 and 2 with centres 3 apart give 9 <= 9, which counts as
    // touching.
    const DVec2 d = a->center - b->center;
    const double reach = a->radius + b->radius;
    return d.Dot(d) <= reach * reach;
}

}  // namespace eng
