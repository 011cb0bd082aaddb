#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/LayerMask.h"

namespace eng {

class Collider;

// Whether a query sees trigger colliders.
enum class QueryTriggers { Ignore, Include };

// Collision queries against the colliders of the running scenes. Every query
// takes the layers it looks at and skips triggers unless told to include
// them. Shapes are closed: touching counts. "First" among colliders hit at
// the same distance, or among overlapping ones, is the one enabled first.
// Steady queries do not allocate.
class Physics {
public:
    // First hit on the segment from start to end.
    static RaycastHit Linecast(Vec2 start, Vec2 end, LayerMask mask, QueryTriggers triggers = QueryTriggers::Ignore);
    // First hit along a ray; the direction need not be unit length.
    static RaycastHit Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                              QueryTriggers triggers = QueryTriggers::Ignore);

    // Sweeps an axis-aligned box of `size` centred on `origin` along
    // `direction` (any length) for `distance`, and returns the first contact:
    // - `normal`: exact axis normals on axis-aligned faces, the edge normal on
    //   slanted polygon edges, the radial normal on circles;
    // - `point`: on the collider's surface (the middle of the touching part
    //   when a face meets a face); `centroid`: the box centre at contact;
    //   `distance`: how far the centre travelled, so a head-on hit leaves the
    //   box flush with the face.
    // Touching counts. A box already touching a face and moving into it hits
    // at distance 0 with that face's normal; moving away from it, it does not
    // hit. A box whose side runs exactly level with a face parallel to the
    // motion grazes it: it hits where it first touches (0 if it already
    // does) with that face's normal, perpendicular to the motion.
    // A box already overlapping a collider (a ray: starting strictly inside
    // one) hits at distance 0 with the normal opposite to the direction and
    // the origin as the point.
    // A zero direction or a distance of 0 or less makes it an overlap test:
    // the first overlapping collider, distance 0, point and centroid at the
    // origin, normal opposite to the direction (zero for a zero direction).
    // `angle` must be 0: casts are axis-aligned (another value is reported
    // once and treated as 0).
    static RaycastHit BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction, float distance, LayerMask mask,
                              QueryTriggers triggers = QueryTriggers::Ignore);

    static Collider* OverlapCircle(Vec2 center, float radius, LayerMask mask,
                                   QueryTriggers triggers = QueryTriggers::Ignore);
    // Fills `out` (cleared first) with every overlapping collider; returns how many.
    static int OverlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider*>& out,
                                QueryTriggers triggers = QueryTriggers::Ignore);
    // A box of `size` centred on `center`, turned by `angle` degrees counter-clockwise.
    static Collider* OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask,
                                QueryTriggers triggers = QueryTriggers::Ignore);
    static int OverlapBoxAll(Vec2 center, Vec2 size, float angle, LayerMask mask, std::vector<Collider*>& out,
                             QueryTriggers triggers = QueryTriggers::Ignore);
    static Collider* OverlapPoint(Vec2 point, LayerMask mask, QueryTriggers triggers = QueryTriggers::Ignore);

    // The layer matrix of content/settings/physics.json: whether trigger
    // contacts between the two layers are off.
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Changes it for the rest of this run.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
};

}  // namespace eng
