/*
 * Checks the overlap queries for points, circles and boxes: which colliders they consider, in
 * which order they return them, and that they test the true outline and not the bounds. Shapes are
 * placed so that a small change of position, size or angle flips the answer, which pins the edge
 * down from both sides. The last test follows one collider through disabling, deactivation and
 * destruction.
 */
#include "PhysicsTestScene.h"

using eng::Collider;
using eng::Vec2;

namespace {

class Overlap : public PhysicsTestScene {};

// Gives a missing collider a printable name, so a failed comparison shows text. The pointer
// belongs to the object's name and must not outlive it.
const char* NameOf(const Collider* c) {
    return c ? c->gameObject().name.c_str() : "none";
}

}  // namespace

TEST_F(Overlap, FindsCollidersOnTheMaskedLayersAndSkipsTriggersUnlessAsked) {
    Circle("Monster", {0, 0}, 0.5f, kMonster);
    Box("Zone", {0.5f, 0}, {1, 1}, kMonster, true);
    Box("Crate", {1, 0}, {1, 1}, kObstacle);

    std::vector<Collider*> found;
    EXPECT_EQ(eng::Physics::OverlapCircleAll({0.5f, 0}, 0.2f, Mask({kMonster, kObstacle}), found), 2);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_STREQ(NameOf(found[0]), "Monster") << "in the order they were enabled";
    EXPECT_STREQ(NameOf(found[1]), "Crate");
    // The vector still holds two entries from the first call; a result of 3 shows that they are
    // not counted again.
    EXPECT_EQ(eng::Physics::OverlapCircleAll({0.5f, 0}, 0.2f, Everything(), found, eng::QueryTriggers::Include), 3);

    EXPECT_STREQ(NameOf(eng::Physics::OverlapCircle({0.5f, 0}, 0.2f, Mask({kObstacle}))), "Crate");
    EXPECT_STREQ(NameOf(eng::Physics::OverlapCircle({0.5f, 0}, 0.2f, Mask({kPlayer}))), "none");
    // The query box ends at x = -0.5, exactly where the circle begins; the next line moves it away
    // by 0.01 and finds nothing.
    EXPECT_STREQ(NameOf(eng::Physics::OverlapBox({-1, 0}, {1, 1}, 0, Everything())), "Monster") << "touching counts";
    EXPECT_STREQ(NameOf(eng::Physics::OverlapBox({-1.01f, 0}, {1, 1}, 0, Everything())), "none");
    EXPECT_STREQ(NameOf(eng::Physics::OverlapPoint({1.5f, 0.5f}, Everything())), "Crate") << "a corner";
    // The point is about 0.67 from the monster's centre, beyond its radius of 0.5, so only the
    // trigger zone is left on that layer.
    EXPECT_STREQ(NameOf(eng::Physics::OverlapPoint({0.5f, 0.45f}, Mask({kMonster}), eng::QueryTriggers::Include)),
                 "Zone");
}

TEST_F(Overlap, UsesTheTrueShapeOfTurnedBoxesCirclesAndConcavePolygons) {
    Box("Post", {1.25f, 0}, {0.1f, 0.1f});
    // Outside a box of half-size 1 turned by 0, inside the same box turned by 45 degrees.
    EXPECT_FALSE(eng::Physics::OverlapBox({0, 0}, {2, 2}, 0, Everything()));
    // The turned corner reaches x = 1.41, past the post that starts at 1.2; unturned, the box ends
    // at 1.
    EXPECT_TRUE(eng::Physics::OverlapBox({0, 0}, {2, 2}, 45, Everything()));

    Circle("Ball", {5, 5}, 1);
    // The nearest corner (5.8, 5.8) is about 1.13 from the centre, just outside the radius of 1.
    EXPECT_FALSE(eng::Physics::OverlapBox({5.9f, 5.9f}, {0.2f, 0.2f}, 0, Everything())) << "in the bounds only";
    EXPECT_TRUE(eng::Physics::OverlapBox({5.6f, 5.6f}, {0.2f, 0.2f}, 0, Everything()));

    Polygon("Cup", {-10, 0}, {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}});
    EXPECT_FALSE(eng::Physics::OverlapPoint({-8.5f, 2}, Everything())) << "in the notch";
    // The notch spans x from -9 to -8, so its walls are 0.5 away from the query's centre.
    EXPECT_FALSE(eng::Physics::OverlapCircle({-8.5f, 2}, 0.4f, Everything()));
    EXPECT_TRUE(eng::Physics::OverlapCircle({-8.5f, 2}, 0.6f, Everything())) << "reaches the notch walls";
    EXPECT_TRUE(eng::Physics::OverlapPoint({-9.5f, 2}, Everything())) << "in an arm";
    // The box is narrower than the notch and misses both walls, but its lower edge at y = 0.9
    // passes the floor at y = 1.
    EXPECT_TRUE(eng::Physics::OverlapBox({-8.5f, 1.9f}, {0.5f, 2}, 0, Everything())) << "down to the notch floor";
    EXPECT_TRUE(eng::Physics::OverlapBox({-8.5f, 1.5f}, {20, 20}, 0, Everything())) << "a box around it all";
}

TEST_F(Overlap, OnlyEnabledCollidersOnActiveObjectsTakePart) {
    eng::BoxCollider& crate = Box("Crate", {0, 0}, {1, 1});
    crate.SetEnabled(false);
    EXPECT_FALSE(eng::Physics::OverlapPoint({0, 0}, Everything()));
    crate.SetEnabled(true);
    EXPECT_TRUE(eng::Physics::OverlapPoint({0, 0}, Everything()));
    crate.gameObject().SetActive(false);
    EXPECT_FALSE(eng::Physics::OverlapPoint({0, 0}, Everything()));
    crate.gameObject().SetActive(true);
    runtime.Destroy(&crate.gameObject());
    EXPECT_TRUE(eng::Physics::OverlapPoint({0, 0}, Everything())) << "until the end of the frame";
    // The step ends the frame and frees the object, so the crate reference must not be used after
    // it.
    runtime.Step(0.02);
    EXPECT_FALSE(eng::Physics::OverlapPoint({0, 0}, Everything()));
}
