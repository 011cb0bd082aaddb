/*
 * Checks that the outline a collider shows to physics follows its object's transform, and that its
 * fields survive the way from JSON to a live copy. The tests place colliders through the fixture,
 * then change a transform or a field and read the bounds or run a query with no step in between,
 * so a change has to count at once.
 */
#include "PhysicsTestScene.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/AssetLibrary.h"

using eng::Vec2;

namespace {

class ColliderShape : public PhysicsTestScene {};

void ExpectBounds(const eng::Bounds& b, Vec2 min, Vec2 max) {
    EXPECT_NEAR(b.min.x, min.x, 1e-5);
    EXPECT_NEAR(b.min.y, min.y, 1e-5);
    EXPECT_NEAR(b.max.x, max.x, 1e-5);
    EXPECT_NEAR(b.max.y, max.y, 1e-5);
}

}  // namespace

TEST_F(ColliderShape, FollowsOffsetAbsoluteScaleAndRotationOfItsObject) {
    eng::BoxCollider& box = Box("Box", {3, 4}, {2, 1});
    box.offset = {1, 0};
    // The offset is scaled too: the centre is 3 + 1 * 2 = 5 and the half width 2 * 2 / 2 = 2,
    // hence x from 3 to 7.
    box.transform().localScale = {2, -1, 1};  // a flip does not mirror the collider
    ExpectBounds(box.bounds(), {3, 3.5f}, {7, 4.5f});

    // The scaled offset (2, 0) becomes (0, 2), so the centre moves to (3, 6) and the half sizes 2
    // and 0.5 swap axes.
    box.transform().localRotation = 90;  // the offset turns with the object
    ExpectBounds(box.bounds(), {2.5f, 4}, {3.5f, 8});

    eng::GameObject& parent = Place("Parent", {10, 0});
    parent.transform().localScale = {2, 3, 1};
    eng::GameObject& child = runtime.CreateObject("Ball", &parent);
    child.transform().localPosition = {1, 0, 0};
    auto circle = std::make_unique<eng::CircleCollider>();
    circle->radius = 0.5f;
    // The centre is 10 + 1 * 2 = 12 and the radius 0.5 * 3 = 1.5, so a circle under an uneven
    // scale stays a circle.
    const eng::CircleCollider& ball = Attach(child, std::move(circle));
    ExpectBounds(ball.bounds(), {10.5f, -1.5f}, {13.5f, 1.5f});  // the radius takes the larger scale

    eng::PolygonCollider& tri = Polygon("Tri", {0, 0}, {{0, 0}, {1, 0}, {0, 1}});
    tri.transform().localRotation = 180;
    ExpectBounds(tri.bounds(), {-1, -1}, {0, 0});
    // The point probed next lies inside the full turned triangle, so it is the loss of the third
    // corner that makes the query miss.
    tri.points.resize(2);
    EXPECT_FALSE(eng::Physics::OverlapPoint({-0.1f, -0.1f}, Everything())) << "two points make no shape";
}

TEST_F(ColliderShape, ATurnedBoxIsHitAlongItsTrueOutline) {
    eng::BoxCollider& plank = Box("Plank", {0, 0}, {4, 0.5f});
    plank.transform().localRotation = 30;
    const eng::RaycastHit hit = eng::Physics::Raycast({0, 5}, {0, -1}, 10, Everything());
    ASSERT_TRUE(hit);
    // The top face passes through (0, 0.25 / cos 30) with normal (-sin 30, cos 30).
    EXPECT_NEAR(hit.point.y, 0.25f / std::cos(30 * eng::kDegToRad), 1e-5);
    EXPECT_NEAR(hit.normal.x, -0.5f, 1e-6);
    EXPECT_NEAR(hit.normal.y, std::cos(30 * eng::kDegToRad), 1e-6);
    EXPECT_FALSE(eng::Physics::OverlapPoint({1.9f, -0.2f}, Everything())) << "inside the bounds, outside the plank";
}

TEST_F(ColliderShape, LoadsFromSceneDataAndIsCopiedByInstantiate) {
    eng::RegisterPhysicsTypes();
    content.Write("prefabs/door.json", R"({"name": "Door", "layer": "Trigger", "components": [
        {"type": "BoxCollider", "size": [2, 3], "offset": [0.5, 0], "isTrigger": true},
        {"type": "CircleCollider", "radius": 0.25},
        {"type": "PolygonCollider", "points": [[0, 0], [1, 0], [0, 1]]}]})");
    content.Write("prefabs/bad.json",
                  R"({"name": "Bad", "components": [{"type": "PolygonCollider", "points": [[0, 0], 1]}]})");
    const eng::GameObject& prefab = runtime.assets().Prefab("prefabs/door");
    eng::GameObject& door = runtime.Instantiate(prefab);
    const auto* box = door.GetComponent<eng::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size, (Vec2{2, 3}));
    EXPECT_EQ(box->offset, (Vec2{0.5f, 0}));
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->layer(), kTrigger);
    EXPECT_EQ(door.GetComponent<eng::PolygonCollider>()->points.size(), 3u);
    // The box covers x from -0.5 to 1.5 and y up to 1.5, while the circle and the triangle end
    // well before (1.4, 1.4). Comparing pointers tells the copy's box from the prefab's.
    EXPECT_EQ(eng::Physics::OverlapPoint({1.4f, 1.4f}, Everything(), eng::QueryTriggers::Include), box)
        << "the copy takes part, the template does not";
    EXPECT_THROW(runtime.assets().Prefab("prefabs/bad"), eng::LoadError);
}
