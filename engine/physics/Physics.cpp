/*
 * Answers collision queries by walking PhysicsWorld's collider list from front to back and testing
 * each eligible collider's world shape, built anew for the query. Rays, lines and box casts all go
 * through Cast, a ray being a box with no size. Overlap queries build a query shape and go through
 * ForEachOverlap, whose callback decides between stopping at the first collider and gathering them
 * all. List order therefore settles ties. Float input is worked in double and narrowed only in the
 * result. The layer matrix calls pass straight to PhysicsWorld and have no effect on the queries
 * here.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeOverlap.h"
#include "engine/physics/ShapeSweep.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

bool Eligible(const Collider& collider, LayerMask mask, QueryTriggers triggers) {
    return (triggers == QueryTriggers::Include || !collider.isTrigger) && mask.Contains(collider.layer());
}

Vec2 ToVec2(DVec2 v) {
    return {float(v.x), float(v.y)};
}

// Closed comparisons, so shapes that only touch still reach the exact sweep. Infinite bounds from
// an endless cast compare correctly too.
bool BoundsMeet(DVec2 min, DVec2 max, const WorldShape& s) {
    return min.x <= s.max.x && s.min.x <= max.x && min.y <= s.max.y && s.min.y <= max.y;
}

// Calls found(collider) for each eligible collider overlapping the query
// shape, in order, until it returns false.
template <class Found>
void ForEachOverlap(const WorldShape& query, LayerMask mask, QueryTriggers triggers, Found&& found) {
    const Transform::StillScope still;
    for (Collider* collider : PhysicsWorld::Get().colliders()) {
        if (!Eligible(*collider, mask, triggers)) continue;
        if (!ShapesOverlap(query, collider->BuildWorldShape())) continue;
        if (!found(collider)) return;
    }
}

// Returning false from the callback ends the scan at the first match; null means nothing
// overlapped.
Collider* FirstOverlap(const WorldShape& query, LayerMask mask, QueryTriggers triggers) {
    Collider* first = nullptr;
    ForEachOverlap(query, mask, triggers, [&first](Collider* c) {
        first = c;
        return false;
    });
    return first;
}

int AllOverlaps(const WorldShape& query, LayerMask mask, QueryTriggers triggers, std::vector<Collider*>& out) {
    // Clearing keeps the vector's capacity, so a caller that reuses one vector stops allocating
    // once it is large enough.
    out.clear();
    ForEachOverlap(query, mask, triggers, [&out](Collider* c) {
        out.push_back(c);
        return true;
    });
    return int(out.size());
}

// A query box; turned boxes become polygons over `corners`.
WorldShape QueryBox(Vec2 center, Vec2 size, float angle, std::array<DVec2, 4>& corners) {
    const DVec2 c{center.x, center.y};
    // A negative size counts as its absolute value, so min never ends up above max.
    const DVec2 h{std::fabs(size.x) / 2.0, std::fabs(size.y) / 2.0};
    double sine, cosine;
    SinCosDegrees(angle, sine, cosine);
    // A turn of 0 or 180 degrees maps the box onto itself, so it can stay a plain box.
    if (sine == 0) return WorldShape::Box(c, h);
    // A quarter turn only swaps the extents: size (4, 2) has half (2, 1) and becomes half (1, 2).
    if (cosine == 0) return WorldShape::Box(c, {h.y, h.x});
    // The corners run counter-clockwise and a rotation keeps that order.
    const DVec2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    for (int i = 0; i < 4; ++i) {
        corners[size_t(i)] = {c.x + cosine * local[i].x - sine * local[i].y,
                              c.y + sine * local[i].x + cosine * local[i].y};
    }
    return WorldShape::Polygon(corners.data(), 4);
}

RaycastHit Cast(DVec2 center, DVec2 half, Vec2 direction, float distance, LayerMask mask, QueryTriggers triggers) {
    RaycastHit result;
    const DVec2 d{direction.x, direction.y};
    const double length = d.Length();
    // A NaN length fails the first test and an infinite one the second, so the division below
    // never yields a NaN direction.
    const bool hasDirection = length > 0 && std::isfinite(length);
    // Division keeps axis directions exact: (3, 0) becomes (1, 0), not 0.99999.
    const DVec2 unit = hasDirection ? DVec2{d.x / length, d.y / length} : DVec2{0, 0};
    // Written as a negation so that a NaN distance also lands in the overlap test.
    if (!hasDirection || !(distance > 0)) {
        Collider* found = FirstOverlap(WorldShape::Box(center, half), mask, triggers);
        if (!found) return result;
        result.collider = found;
        result.point = result.centroid = ToVec2(center);
        if (hasDirection) result.normal = ToVec2(-unit);
        return result;
    }
    const double maxDistance = distance;
    // The swept box's bounds, per axis so that an endless ray adds no 0 * infinity.
    DVec2 lo = center - half, hi = center + half;
    // Only the side facing the motion is stretched: a ray from (0, 0) along (-1, 0) for 5 gets
    // lo.x = -5 and keeps hi.x = 0.
    if (unit.x > 0) hi.x += unit.x * maxDistance;
    if (unit.x < 0) lo.x += unit.x * maxDistance;
    if (unit.y > 0) hi.y += unit.y * maxDistance;
    if (unit.y < 0) lo.y += unit.y * maxDistance;

    double best = std::numeric_limits<double>::infinity();
    SweepHit hit, bestHit;
    for (Collider* collider : PhysicsWorld::Get().colliders()) {
        if (!Eligible(*collider, mask, triggers)) continue;
        const WorldShape shape = collider->BuildWorldShape();
        // The bounds test is a cheap filter ahead of SweepBox; the swept bounds of a diagonal cast
        // cover far more than its path, so passing it proves no hit.
        if (shape.kind == WorldShape::Kind::None || !BoundsMeet(lo, hi, shape)) continue;
        // The strict comparison keeps the collider enabled first when two are hit at the same
        // distance.
        if (!SweepBox(shape, center, half, unit, maxDistance, hit) || !(hit.distance < best)) continue;
        best = hit.distance;
        // `hit` is scratch space that a later, losing sweep may overwrite, so the winner is copied
        // out.
        bestHit = hit;
        result.collider = collider;
    }
    if (!result.collider) return result;
    result.point = ToVec2(bestHit.point);
    result.normal = ToVec2(bestHit.normal);
    result.centroid = ToVec2(center + unit * bestHit.distance);
    result.distance = float(bestHit.distance);
    // A hit at 2 on a cast of 8 gives 0.25. An endless cast has no length to divide by and reports
    // 0.
    result.fraction = std::isfinite(maxDistance) ? float(bestHit.distance / maxDistance) : 0.0f;
    return result;
}

}  // namespace

// The segment's length is the cast distance, so `fraction` runs from 0 at start to 1 at end. Equal
// ends give a zero direction, which Cast turns into an overlap test at start.
RaycastHit Physics::Linecast(Vec2 start, Vec2 end, LayerMask mask, QueryTriggers triggers) {
    const Vec2 d = end - start;
    return Cast({start.x, start.y}, {0, 0}, d, d.Length(), mask, triggers);
}

// The reach is `distance` whatever the direction's length: (3, 0) with distance 5 reaches 5 units,
// not 15.
RaycastHit Physics::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask, QueryTriggers triggers) {
    return Cast({origin.x, origin.y}, {0, 0}, direction, distance, mask, triggers);
}

RaycastHit Physics::BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance, LayerMask mask,
                            QueryTriggers triggers) {
    // Shared by all calls in the process, so a cast repeated every frame does not flood the log.
    static bool angleReported = false;
    if (angle != 0 && !angleReported) {
        angleReported = true;
        Log::Warn("Physics::BoxCast: box casts are axis-aligned; the angle is ignored");
    }
    return Cast({origin.x, origin.y}, {std::fabs(size.x) / 2.0, std::fabs(size.y) / 2.0}, direction, distance, mask,
                triggers);
}

Collider* Physics::OverlapCircle(Vec2 center, float radius, LayerMask mask, QueryTriggers triggers) {
    return FirstOverlap(WorldShape::Circle({center.x, center.y}, radius), mask, triggers);
}

int Physics::OverlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider*>& out,
                              QueryTriggers triggers) {
    return AllOverlaps(WorldShape::Circle({center.x, center.y}, radius), mask, triggers, out);
}

Collider* Physics::OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask, QueryTriggers triggers) {
    // Must live in this frame until the scan ends, because a turned box is a polygon over this
    // array.
    std::array<DVec2, 4> corners;
    return FirstOverlap(QueryBox(center, size, angle, corners), mask, triggers);
}

int Physics::OverlapBoxAll(Vec2 center, Vec2 size, float angle, LayerMask mask, std::vector<Collider*>& out,
                           QueryTriggers triggers) {
    std::array<DVec2, 4> corners;
    return AllOverlaps(QueryBox(center, size, angle, corners), mask, triggers, out);
}

Collider* Physics::OverlapPoint(Vec2 point, LayerMask mask, QueryTriggers triggers) {
    // A point is a box with no size; since all tests are closed, a point exactly on an outline
    // counts.
    return FirstOverlap(WorldShape::Box({point.x, point.y}, {0, 0}), mask, triggers);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return PhysicsWorld::Get().layerMatrix().Ignores(layerA, layerB);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Edits the matrix PhysicsWorld has cached, not the file, so the change is lost when
    // PhysicsWorld reads the matrix again for other content.
    PhysicsWorld::Get().layerMatrix().SetIgnore(layerA, layerB, ignore);
}

}  // namespace eng
