/*
 * Tests how the character's body moves: stopping at walls, sliding along slopes, room limits,
 * scaling with depth, facing and tilt. With the state machine parked, Move sets the velocity, a
 * game step applies it, and CheckMove follows. The cases about movement repeat that through Walk,
 * while those about velocity or facing read the fields straight after the call.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/world/Room.h"
#include "support/TestGame.h"

namespace {

// The character in room 0 of the fixture, with its state machine left out of
// the way so that each test drives the body directly.
class PlayerBody : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        player = game.gamePlay().player.get();
        room = game.gamePlay().currentRoom.get();
        // Puts only the state machine in its dead state, without killing the character, so no
        // state issues movement of its own between a test's calls.
        player->stateMachine->Ded();
        player->SetPos({0, -4});
        ASSERT_TRUE(player->graphic);
    }
    void AddWall(eng::Vec2 center, eng::Vec2 size) {
        eng::GameObject& wall = game.runtime().CreateObject("Wall", &room->gameObject());
        // The layer is what makes the box an obstacle to the character; it has to be set for the
        // wall cases to mean anything.
        wall.layer = game.runtime().assets().LayerIndex("Obstacle");
        wall.transform().SetPosition({center.x, center.y, 0});
        wall.AddComponent<eng::BoxCollider>().size = size;
    }
    // The direction is given anew before every frame, and CheckMove runs after the step, so it
    // sees the position that the step reached.
    void Walk(eng::Vec2 direction, int frames) {
        for (int i = 0; i < frames; ++i) {
            player->Move(direction);
            game.Step();
            player->CheckMove();
        }
    }
    TestGame game;
    Player* player = nullptr;
    Room* room = nullptr;
};

}  // namespace

TEST_F(PlayerBody, AWallSquareToTheMotionStopsItFlush) {
    AddWall({2, -4}, {1, 3});  // its left face at x = 1.5
    Walk({1, 0}, 60);
    // pos.x is the middle of the body, so half the box width is added to get the edge that touches
    // the wall.
    EXPECT_NEAR(player->pos.x + player->boxSize().x / 2, 1.5f, 1e-4) << "the collider's edge on the face";
    const float x = player->pos.x;
    Walk({1, 0}, 10);
    EXPECT_NEAR(player->pos.x, x, 1e-5) << "never through it";
    EXPECT_TRUE(player->hitNgang);
    EXPECT_NEAR(player->angle, 0, 1e-4);
}

TEST_F(PlayerBody, ASlantedWallIsSlidAlongAtHalfSpeedTimesTheSine) {
    eng::GameObject& slope = game.runtime().CreateObject("Slope", &room->gameObject());
    slope.layer = game.runtime().assets().LayerIndex("Obstacle");
    // A 45-degree face towards the character, rising to the right.
    slope.AddComponent<eng::PolygonCollider>().points = {{1, -6}, {4, -6}, {4, -3}};
    // At y = -4.6 the slope's face lies at x = 2.4, so walking right from 0 meets the slanted side
    // and not a corner.
    player->SetPos({0, -4.6f});
    Walk({1, 0}, 30);
    const float before = player->pos.y;
    Walk({1, 0}, 10);
    EXPECT_TRUE(player->changeVel) << "the step slid";
    // sin 45 degrees times half the speed, along the face: without the carry factor.
    player->movementRatio = 0.9f;
    Walk({1, 0}, 1);
    // Half the speed times sin 45 gives 0.354 along the face; each axis gets 0.707 of that, 0.25.
    // The 0.9 set above must not appear, or this would be 0.225.
    EXPECT_NEAR(player->tmpVel.x, 0.25f * player->movementSpeed * player->ratio, 1e-3);
    EXPECT_NEAR(player->tmpVel.y, 0.25f * player->movementSpeed * player->ratio, 1e-3);
    EXPECT_GT(player->pos.y, before) << "pushed along the slope, upwards";
    EXPECT_LT(player->pos.x + player->boxSize().x / 2, 2.6f) << "and not through it";
}

TEST_F(PlayerBody, TheRoomsEdgesHoldWhereNoWallIs) {
    Walk({-1, 0}, 400);
    // The limits depend on depth, so they are asked for at the y where the character stands; x
    // holds the left one.
    const eng::Vec2 limits = room->limitX(player->pos.y);
    EXPECT_FLOAT_EQ(player->pos.x, limits.x);
    Walk({0, -1}, 400);
    EXPECT_FLOAT_EQ(player->pos.y, -5.4f) << "the floor's front edge";
    Walk({0, 1}, 800);
    EXPECT_FLOAT_EQ(player->pos.y, -2.1f) << "its back edge";
    // x is clamped at the depth reached before y is: within a frame's step of the back's limit.
    EXPECT_NEAR(player->pos.x, room->limitX(-2.1f).x, 0.05f) << "the walkable width narrows towards the back";
}

TEST_F(PlayerBody, DepthScalesThePictureTheColliderAndTheSpeed) {
    // The ratio runs linearly from the front edge to the back: y = -3.75 is halfway, and (1 +
    // 0.7556) / 2 = 0.8778. The collider is then 0.8 * 0.8778 = 0.702 wide.
    struct Case {
        float y, ratio;
    } cases[] = {{-5.4f, 1.0f}, {-2.1f, 0.7556f}, {-3.75f, 0.8778f}};
    for (const Case& c : cases) {
        player->SetPos({0, c.y});
        EXPECT_NEAR(player->ratio, c.ratio, 1e-4) << c.y;
        EXPECT_NEAR(player->boxSize().x, 0.8f * c.ratio, 1e-4);
        EXPECT_NEAR(player->graphic->localScale.y, c.ratio, 1e-4);
        player->Move({1, 0});
        EXPECT_NEAR(player->velocity.x, player->movementSpeed * player->ratio, 1e-5);
    }
}

TEST_F(PlayerBody, FacingFollowsTheSignsAndZeroCountsAsPositive) {
    player->Move({-1, 0});
    player->CheckMove();
    EXPECT_EQ(player->axisDir.x, -1);
    EXPECT_LT(player->graphic->localScale.x, 0) << "mirrored";
    // Look turns the character without moving it: the velocity left by Move is cleared, and a zero
    // on either axis faces the positive way.
    player->Look({0, 0});
    EXPECT_EQ(player->axisDir, (eng::Vec2Int{1, 1}));
    EXPECT_EQ(player->velocity, (eng::Vec2{0, 0}));
    player->Move({0.7f, 0});
    // 0.7 and -0.7 add up to 0, so the look direction of the call before survives although this
    // one is not a zero vector.
    player->Move({0.7f, -0.7f});
    EXPECT_EQ(player->lookDir, (eng::Vec2{0.7f, 0})) << "a direction summing to zero leaves lookDir";
    EXPECT_NE(player->velocity.x, 0) << "but moves";
}

TEST_F(PlayerBody, TheTiltSetsHowFastTheCharacterCrossesTheFloor) {
    player->tiltAngle = 60;
    player->Move({0, 1});
    // A tilt of 60 gives half the speed and 0 gives none, so the factor grows with the angle; a
    // plain cosine would give full speed at 0.
    EXPECT_NEAR(player->velocity.y, 0.5f * player->movementSpeed * player->ratio, 1e-4);
    player->tiltAngle = 0;
    player->Move({0, 1});
    EXPECT_EQ(player->velocity.y, 0);
}
