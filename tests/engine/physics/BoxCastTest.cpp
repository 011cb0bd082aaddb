/*
 * Sweeps boxes through small collider scenes and checks what the physics query reports: contact
 * point, normal, distance, centroid and fraction. A table of cases builds its colliders, casts
 * once and clears the scene again; separate tests cover the choice among several colliders,
 * repeated casts of a moving box, and colliders changed between two casts. No test steps the
 * runtime, so queries must see colliders as soon as they are made or changed.
 */
#include <cmath>
#include <functional>

#include "PhysicsTestScene.h"

using eng::Vec2;

namespace {

// One over the square root of two, the size of each component of a unit normal at 45 degrees.
constexpr float kDiagonal = 0.70710678f;

// build creates the colliders and runs only when the case's turn comes. point, normal and
// travelled are read only if hits is true; travelled is how far the box's centre moves before
// contact.
struct CastCase {
    const char* name;
    std::function<void()> build;
    Vec2 origin, size, direction;
    float distance;
    bool hits;
    Vec2 point, normal;
    float travelled;
};

class BoxCast : public PhysicsTestScene {
protected:
    // Runs each case against its own colliders; normals on axis-aligned faces must be exact.
    void RunCases(const std::vector<CastCase>& cases) {
        for (const CastCase& c : cases) {
            SCOPED_TRACE(c.name);
            c.build();
            const eng::RaycastHit hit =
                eng::Physics::BoxCast(c.origin, c.size, 0, c.direction, c.distance, Mask({kObstacle}));
            // A wrong answer here leaves RunCases at once, so the cases after it don't run; the
            // trace names the one that failed.
            ASSERT_EQ(bool(hit), c.hits);
            if (c.hits) {
                // Callers may compare an axis normal with == as the step test below does, so it
                // gets no tolerance. Slanted normals involve a square root and are allowed 1e-6.
                const bool axisNormal = c.normal.x == 0 || c.normal.y == 0;
                if (axisNormal) {
                    EXPECT_EQ(hit.normal.x, c.normal.x);
                    EXPECT_EQ(hit.normal.y, c.normal.y);
                } else {
                    EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-6);
                    EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-6);
                }
                EXPECT_NEAR(hit.point.x, c.point.x, 1e-5);
                EXPECT_NEAR(hit.point.y, c.point.y, 1e-5);
                EXPECT_NEAR(hit.distance, c.travelled, 1e-5);
                // Directions may have any length, so distances count along the unit vector: {-3,
                // 0} with 3.5 travelled puts the centroid at x = -3.5. A zero direction stays zero
                // instead of being divided by its length, and the centroid stays at the origin.
                const Vec2 unit = c.direction.Length() > 0 ? c.direction / c.direction.Length() : Vec2{};
                EXPECT_NEAR(hit.centroid.x, c.origin.x + unit.x * c.travelled, 1e-5);
                EXPECT_NEAR(hit.centroid.y, c.origin.y + unit.y * c.travelled, 1e-5);
                // The part of the asked distance that was covered, such as 3.5 / 10 = 0.35, or 0
                // when the distance itself is 0.
                EXPECT_NEAR(hit.fraction, c.distance > 0 ? c.travelled / c.distance : 0, 1e-6);
            }
            for (const auto& root : std::vector<eng::GameObject*>(roots()))
                runtime.DestroyImmediate(root);
        }
    }
    // Returns plain pointers in a vector of its own, because destroying an object changes the
    // scene's list of roots while the caller is still looping.
    std::vector<eng::GameObject*> roots() {
        std::vector<eng::GameObject*> out;
        for (const auto& r : runtime.activeScene()->roots())
            out.push_back(r.get());
        return out;
    }
};

}  // namespace

// When the boxes overlap from the start, the distance is 0, the point is the cast box's centre and
// the normal opposes the motion, or is zero without a direction. The off-centre circle can be
// checked by hand: the box's upper right corner runs along y = 0.5, 0.6 below the centre at 1.1,
// so it touches 0.8 before x = 5, at 4.2, after 3.7.
TEST_F(BoxCast, FindsTheFirstContactWithItsPointNormalAndDistance) {
    // Half of it, 0.5, comes off each head-on distance: a wall face at x = 4 is reached after 3.5.
    // Against the ledge, which starts at y = 0.25, the faces share 0.25 to 0.5, hence the point at
    // 0.375.
    const Vec2 unitBox{1, 1};
    const std::vector<Vec2> ramp{{0, 0}, {2, 0}, {2, 2}};  // its long edge faces up and left
    // The notch lies between x = 1 and 2 with its floor at y = 1. A hull around the shape would
    // stop the box at the rim, y = 3; the half-unit box must go on down, 5 - 0.25 - 1 = 3.75.
    const std::vector<Vec2> cup{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    // clang-format off
    RunCases({
        {"head-on into a wall stops flush with its face", [&] { Box("Wall", {5, 0}, {2, 4}); },
         {0, 0}, unitBox, {1, 0}, 10, true, {4, 0}, {-1, 0}, 3.5f},
        {"direction length does not matter", [&] { Box("Wall", {-5, 0}, {2, 4}); },
         {0, 0}, unitBox, {-3, 0}, 10, true, {-4, 0}, {1, 0}, 3.5f},
        {"up into a ceiling", [&] { Box("Ceiling", {0, 3}, {10, 1}); },
         {0, 0}, unitBox, {0, 1}, 5, true, {0, 2.5f}, {0, -1}, 2},
        {"the point is the middle of the touching part of the faces", [&] { Box("Ledge", {5, 0.75f}, {2, 1}); },
         {0, 0}, unitBox, {1, 0}, 10, true, {4, 0.375f}, {-1, 0}, 3.5f},
        {"out of reach", [&] { Box("Wall", {5, 0}, {2, 4}); },
         {0, 0}, unitBox, {1, 0}, 3.4f, false, {}, {}, 0},
        {"passing beside a wall", [&] { Box("Wall", {5, 2}, {2, 2}); },
         {0, 0}, {1, 1.9f}, {1, 0}, 10, false, {}, {}, 0},
        {"grazing a wall parallel to the motion", [&] { Box("Floor", {0, -1}, {10, 1}); },
         {0, 0}, unitBox, {1, 0}, 5, true, {0, -0.5f}, {0, 1}, 0},
        {"level with a block's top, its corner is grazed, not met head-on", [&] { Box("Step", {1, -1}, {1, 1}); },
         {0, 0}, unitBox, {1, 0}, 5, true, {0.5f, -0.5f}, {0, 1}, 0},
        {"touching and moving away", [&] { Box("Floor", {0, -1}, {10, 1}); },
         {0, 0}, unitBox, {0, 1}, 5, false, {}, {}, 0},
        {"touching and pushing in", [&] { Box("Wall", {1.5f, 0}, {2, 2}); },
         {0, 0}, unitBox, {1, 0}, 5, true, {0.5f, 0}, {-1, 0}, 0},
        {"starting inside reports distance 0 against the motion", [&] { Box("Block", {0, 0}, {4, 4}); },
         {0.5f, 0}, unitBox, {1, 0}, 5, true, {0.5f, 0}, {-1, 0}, 0},
        {"a slanted 45 degree edge", [&] { Polygon("Ramp", {0, 0}, ramp); },
         {-2, 1.5f}, {0.5f, 0.5f}, {1, 0}, 10, true, {1.25f, 1.25f}, {-kDiagonal, kDiagonal}, 3},
        {"into the floor of a concave notch", [&] { Polygon("Cup", {0, 0}, cup); },
         {1.5f, 5}, {0.5f, 0.5f}, {0, -1}, 10, true, {1.5f, 1}, {0, 1}, 3.75f},
        {"a circle head-on gives the axis normal", [&] { Circle("Pillar", {5, 0}, 1); },
         {0, 0}, unitBox, {1, 0}, 10, true, {4, 0}, {-1, 0}, 3.5f},
        {"a circle met by a box corner gives the radial normal", [&] { Circle("Ball", {5, 1.1f}, 1); },
         {0, 0}, unitBox, {1, 0}, 10, true, {4.2f, 0.5f}, {-0.8f, -0.6f}, 3.7f},
        {"a box collider turned a quarter stays a box",
         [&] { Box("Turned", {5, 0}, {2, 4}).transform().localRotation = 90; },
         {0, 0}, unitBox, {1, 0}, 10, true, {3, 0}, {-1, 0}, 2.5f},
        {"a box face meeting the corner of a diamond keeps its own normal",
         [&] { Box("Diamond", {5, 0}, {std::sqrt(2.0f), std::sqrt(2.0f)}).transform().localRotation = 45; },
         {0, 0}, unitBox, {1, 0}, 10, true, {4, 0}, {-1, 0}, 3.5f},
        {"distance 0 is an overlap test", [&] { Box("Block", {0.8f, 0}, {1, 1}); },
         {0, 0}, unitBox, {1, 0}, 0, true, {0, 0}, {-1, 0}, 0},
        {"a zero direction is an overlap test", [&] { Box("Block", {0.8f, 0}, {1, 1}); },
         {0, 0}, unitBox, {0, 0}, 3, true, {0, 0}, {0, 0}, 0},
        {"an overlap test that finds nothing", [&] { Box("Block", {3, 0}, {1, 1}); },
         {0, 0}, unitBox, {0, 0}, 3, false, {}, {}, 0},
    });
    // clang-format on
}

TEST_F(BoxCast, TakesTheNearestColliderAndHonoursMaskAndTriggers) {
    // Created farthest first, so taking the first collider made would give the wrong answer. From
    // the origin the order is Player, Zone, Near, Far.
    Box("Far", {8, 0}, {1, 4});
    Box("Near", {5, 0}, {1, 4});
    Box("Zone", {3, 0}, {1, 4}, kObstacle, true);
    Box("Player", {2, 0}, {1, 4}, kPlayer);

    eng::RaycastHit hit = eng::Physics::BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 20, Mask({kObstacle}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, "Near") << "triggers and other layers are skipped";

    hit = eng::Physics::BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 20, Mask({kObstacle}), eng::QueryTriggers::Include);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, "Zone");

    hit = eng::Physics::BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 20, Mask({kPlayer, kObstacle}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->gameObject().name, "Player");
}

// The character's step: cast, place the box flush at the hit, cast again.
TEST_F(BoxCast, ABoxPlacedFlushAtAHitDoesNotPassThroughOnTheNextCast) {
    // Its left face is at x = 3.3 - 0.3 = 3, the limit checked below.
    Box("Wall", {3.3f, -2.7f}, {0.6f, 3});
    const Vec2 size{0.78f, 0.38f};
    const float skin = 0.01f;
    Vec2 position{0.123f, -3.1f};
    for (int frame = 0; frame < 120; ++frame) {
        const float step = 0.0571f;
        // The cast box is smaller by the skin on every side, and the cast is longer by the same
        // amount, so it reaches exactly one step past the real box's edge.
        const eng::RaycastHit hit =
            eng::Physics::BoxCast(position, size - Vec2{2 * skin, 2 * skin}, 0, {1, 0}, skin + step, Mask({kObstacle}));
        if (hit) {
            ASSERT_EQ(hit.normal.x, -1.0f);
            ASSERT_EQ(hit.normal.y, 0.0f);
            // The real edge is put on the face, which leaves the smaller cast box 0.01 short of
            // it. The next cast thus starts clear of the wall and meets it again with a proper
            // normal. The edge starts at 0.513 and arrives on the 44th frame; the remaining 76
            // repeat the flush case.
            position.x = hit.point.x - size.x / 2;
        } else {
            position.x += step;
        }
        ASSERT_LE(position.x + size.x / 2, 3.0f + 1e-6f);
    }
    EXPECT_NEAR(position.x + size.x / 2, 3.0f, 1e-6f) << "it ends up flush against the wall";
}

TEST_F(BoxCast, SeesSizeAndPositionChangesAtOnce) {
    eng::BoxCollider& wall = Box("Wall", {5, 0}, {2, 4});
    EXPECT_NEAR(eng::Physics::BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 10, Mask({kObstacle})).distance, 3.5f, 1e-6);
    // The width grows about the centre, so the near face moves from x = 4 to 3; the offset of 1
    // below moves it back to 4.
    wall.size = {4, 4};
    EXPECT_NEAR(eng::Physics::BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 10, Mask({kObstacle})).distance, 2.5f, 1e-6);
    wall.offset = {1, 0};
    EXPECT_NEAR(eng::Physics::BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 10, Mask({kObstacle})).distance, 3.5f, 1e-6);
    // The offset still applies, so the wall now spans x = -6 to -2. The cast to the right misses
    // it, and the later ones go left.
    wall.transform().localPosition = {-5, 0, 0};
    EXPECT_FALSE(eng::Physics::BoxCast({0, 0}, {1, 1}, 0, {1, 0}, 10, Mask({kObstacle})));
    wall.SetEnabled(false);
    EXPECT_FALSE(eng::Physics::BoxCast({0, 0}, {1, 1}, 0, {-1, 0}, 10, Mask({kObstacle}))) << "disabled";
    wall.SetEnabled(true);
    EXPECT_TRUE(eng::Physics::BoxCast({0, 0}, {1, 1}, 0, {-1, 0}, 10, Mask({kObstacle})));
}
