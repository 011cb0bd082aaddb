/*
 * Checks what Linecast and Raycast report: the nearest surface, its outward normal and the
 * distance from the start. Each test lays out a few colliders whose faces sit at round
 * coordinates, casts against them, and compares the hit through one helper. Layer masks and the
 * trigger option decide which colliders can stop the line.
 */
#include "PhysicsTestScene.h"

using eng::Vec2;

namespace {

class Linecast : public PhysicsTestScene {};

// The assertion leaves only this helper, not the calling test, but that is enough to keep the
// lines below from reading the collider of a miss.
void ExpectHit(const eng::RaycastHit& hit, const char* name, Vec2 point, Vec2 normal, float distance) {
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, name);
    EXPECT_NEAR(hit.point.x, point.x, 1e-5);
    EXPECT_NEAR(hit.point.y, point.y, 1e-5);
    EXPECT_NEAR(hit.normal.x, normal.x, 1e-6);
    EXPECT_NEAR(hit.normal.y, normal.y, 1e-6);
    EXPECT_NEAR(hit.distance, distance, 1e-5);
}

}  // namespace

TEST_F(Linecast, StopsAtTheFirstSurfaceOnTheSegment) {
    Box("Wall", {5, 0}, {2, 2});
    Circle("Ball", {0, 5}, 1);
    Polygon("Ramp", {-4, 0}, {{-2, -2}, {0, -2}, {0, 0}});
    const eng::LayerMask obstacles = Mask({kObstacle});

    const eng::RaycastHit wall = eng::Physics::Linecast({0, 0}, {10, 0}, obstacles);
    ExpectHit(wall, "Wall", {4, 0}, {-1, 0}, 4);
    EXPECT_EQ(wall.normal.x, -1.0f);
    // The fraction is measured along the whole segment: 4 of 10 units.
    EXPECT_NEAR(wall.fraction, 0.4f, 1e-6);
    EXPECT_EQ(wall.centroid.x, wall.point.x) << "a line has no width";

    EXPECT_FALSE(eng::Physics::Linecast({0, 0}, {3.9f, 0}, obstacles)) << "ends short of the wall";
    // The direction has length 2, yet the distance is 4: directions are normalised, so distance
    // and range are in world units.
    ExpectHit(eng::Physics::Raycast({0, 0}, {0, 2}, 10, obstacles), "Ball", {0, 4}, {0, -1}, 4);
    // The polygon's points are relative to its object at (-4, 0), which puts its lower edge at y =
    // -2 from x = -6 to -4, three units above the start.
    ExpectHit(eng::Physics::Raycast({-5, -5}, {0, 1}, 10, obstacles), "Ramp", {-5, -2}, {0, -1}, 3);
}

TEST_F(Linecast, HitsSlantedEdgesWithTheirNormal) {
    Polygon("Ramp", {0, 0}, {{0, 0}, {2, 0}, {2, 2}});
    ExpectHit(eng::Physics::Raycast({-1, 1}, {1, 0}, 10, Mask({kObstacle})), "Ramp", {1, 1},
              {-0.70710678f, 0.70710678f}, 2);
    // The same edge from above, and the far side of the outline seen from inside the bounds.
    ExpectHit(eng::Physics::Raycast({0.5f, 3}, {0, -1}, 10, Mask({kObstacle})), "Ramp", {0.5f, 0.5f},
              {-0.70710678f, 0.70710678f}, 2.5f);
    ExpectHit(eng::Physics::Linecast({3, 1}, {-3, 1}, Mask({kObstacle})), "Ramp", {2, 1}, {1, 0}, 1);
}

TEST_F(Linecast, StartingInsideHitsAtOnceAgainstTheDirection) {
    Box("Block", {0, 0}, {4, 4});
    Circle("Ball", {10, 0}, 1);
    // With no surface crossed yet there is no face normal to report, so the hit lies at the start
    // with distance 0 and the normal is the reversed direction.
    ExpectHit(eng::Physics::Raycast({1, 1}, {0, 1}, 5, Mask({kObstacle})), "Block", {1, 1}, {0, -1}, 0);
    ExpectHit(eng::Physics::Raycast({10, 0.5f}, {1, 0}, 5, Mask({kObstacle})), "Ball", {10, 0.5f}, {-1, 0}, 0);
    // On the surface and leaving: no hit.
    EXPECT_FALSE(eng::Physics::Raycast({2, 0}, {1, 0}, 5, Mask({kObstacle})));
}

TEST_F(Linecast, SkipsTriggersAndOtherLayersUnlessAsked) {
    // Along the line the zone begins at x = 1.5, the player at 3.5 and the wall at 5.5, so each
    // name below shows which colliders were passed over.
    Box("Zone", {2, 0}, {1, 4}, kObstacle, true);
    Box("Player", {4, 0}, {1, 4}, kPlayer);
    Box("Wall", {6, 0}, {1, 4});
    EXPECT_EQ(eng::Physics::Linecast({0, 0}, {10, 0}, Mask({kObstacle})).collider->gameObject().name, "Wall");
    EXPECT_EQ(eng::Physics::Linecast({0, 0}, {10, 0}, Mask({kObstacle}), eng::QueryTriggers::Include)
                  .collider->gameObject()
                  .name,
              "Zone");
    EXPECT_EQ(eng::Physics::Linecast({0, 0}, {10, 0}, Everything()).collider->gameObject().name, "Player");
    EXPECT_FALSE(eng::Physics::Linecast({0, 0}, {10, 0}, Mask({kMonster})));
}
