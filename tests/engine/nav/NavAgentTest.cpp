/*
 * Walks a NavAgent across small text maps, where S is the start, G the goal and # a wall, and
 * checks its speed, its stopping and what it does without a path. A test builds the map, places
 * the agent, calls RequestPath and then steps the runtime at 60 frames a second. The agent moves
 * only during those steps, but its desired velocity and end-of-path state answer right after the
 * request.
 */
#include <gtest/gtest.h>

#include "NavTestScene.h"
#include "engine/nav/NavAgent.h"

using eng::Vec2;

namespace {

class NavAgentMoves : public NavTestScene {
protected:
    eng::NavAgent& MakeAgent(Vec2 at, float maxSpeed) {
        eng::GameObject& object = Place("Walker", at, kMonster);
        auto component = std::make_unique<eng::NavAgent>();
        component->maxSpeed = maxSpeed;
        // The object takes ownership of the component and returns it by its base type; the cast is
        // sound because a NavAgent was just handed over.
        return static_cast<eng::NavAgent&>(object.AddComponent(std::move(component)));
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            runtime.Step(1.0 / 60.0);
    }
};

}  // namespace

TEST_F(NavAgentMoves, WalksItsPathAtMaximumSpeedAndStopsAtTheEnd) {
    const Map map = Build({".......", "S.#...G", "..#....", "..#...."});
    eng::NavAgent& agent = MakeAgent(map.start, 3);
    ASSERT_TRUE(agent.RequestPath(agent.position(), map.goal));
    EXPECT_FALSE(agent.reachedEndOfPath());
    const Vec2 desired = agent.desiredVelocity();
    EXPECT_NEAR(desired.Length(), 3, 1e-4f);
    EXPECT_GT(desired.y, 0) << "first towards the corner above the wall";

    Frames(1);
    const Vec2 moved = agent.position() - map.start;
    // One frame at speed 3 covers 3 / 60 = 0.05 units.
    EXPECT_NEAR(moved.Length(), 3.0f / 60.0f, 1e-3f);
    EXPECT_NEAR(agent.velocity().Length(), 3, 1e-2f);

    // The path bends once, at the cell centre (2.5, 3.5) above the wall. The legs are about 2.24
    // and 4.12 long, so at speed 3 they take 128 frames, and one more is added to be sure of
    // arrival.
    const float length =
        (map.origin + Vec2{2.5f, 3.5f} - map.start).Length() + (map.goal - (map.origin + Vec2{2.5f, 3.5f})).Length();
    const int frames = int(std::ceil(length / 3.0f * 60.0f)) + 1;
    Frames(frames);
    EXPECT_TRUE(agent.reachedEndOfPath());
    EXPECT_NEAR((agent.position() - map.goal).Length(), 0, 1e-3f);
    EXPECT_EQ(agent.desiredVelocity(), (Vec2{}));
    // The last step onto the goal is still a movement, so one more frame must pass before the
    // velocity is zero.
    Frames(1);
    EXPECT_EQ(agent.velocity(), (Vec2{})) << "standing at the end";
}

TEST_F(NavAgentMoves, FollowingOffHoldsItsPlaceAndANewRequestReplacesThePath) {
    const Map map = Build({".......", "S.....G", "......."});
    eng::NavAgent& agent = MakeAgent(map.start, 2);
    agent.RequestPath(agent.position(), map.goal);
    agent.SetFollowing(false);
    Frames(10);
    EXPECT_EQ(agent.position(), map.start);
    EXPECT_EQ(agent.desiredVelocity(), (Vec2{}));
    EXPECT_FALSE(agent.reachedEndOfPath()) << "the path is kept";

    agent.SetFollowing(true);
    agent.SetMaxSpeed(6);
    Frames(10);
    // Ten frames at the new speed of 6 make 1 unit, along the path requested before the pause.
    EXPECT_NEAR(agent.position().x - map.start.x, 1, 1e-3f);

    // Back the other way: a request just behind it is done at once.
    agent.RequestPath(agent.position(), agent.position() + Vec2{-0.01f, 0});
    EXPECT_TRUE(agent.reachedEndOfPath());
    const Vec2 held = agent.position();
    Frames(3);
    EXPECT_NEAR(agent.position().x, held.x - 0.01f, 1e-5f) << "steps onto the end, no further";
    EXPECT_EQ(agent.velocity(), (Vec2{}));
}

TEST_F(NavAgentMoves, NoWayLeavesItStandingAtTheEndOfNoPath) {
    const Map map = Build({"S.#...", "..#..G", "..#..."});
    eng::NavAgent& agent = MakeAgent(map.start, 2);
    EXPECT_FALSE(agent.RequestPath(agent.position(), map.goal));
    EXPECT_FALSE(agent.hasPath());
    // Having no path also counts as having reached the end, so only hasPath tells arrival from
    // failure.
    EXPECT_TRUE(agent.reachedEndOfPath());
    Frames(5);
    EXPECT_EQ(agent.position(), map.start);
    EXPECT_EQ(agent.velocity(), (Vec2{}));
}

TEST_F(NavAgentMoves, AGoalBeyondTheGridLeavesItStandingWhereItWas) {
    const Map map = Build({"S.....", "......"});
    eng::NavAgent& agent = MakeAgent(map.start, 2);
    ASSERT_TRUE(agent.RequestPath(agent.position(), map.start + Vec2{3, 0}));
    EXPECT_FALSE(agent.RequestPath(agent.position(), map.start + Vec2{30, 0}))
        << "the way to the far point is unknown, and the old path goes with it";
    EXPECT_FALSE(agent.hasPath());
    // At speed 2 these 30 frames would carry it 1 unit along the old path if that had been kept.
    Frames(30);
    EXPECT_EQ(agent.position(), map.start);
}
