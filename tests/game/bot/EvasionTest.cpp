#include <gtest/gtest.h>

#include <vector>

#include "game/bot/Evasion.h"
#include "game/player/Player.h"
#include "game/world/Room.h"
#include "support/TestGame.h"

namespace {

// The character in room 0 of the fixture, a chaser beside it.
class EvasionSearch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        player = game.gamePlay().player.get();
        room = game.gamePlay().currentRoom.get();
        player->SetPos({0, -3.75f});
    }
    static Evasion::Chaser Pursuer(eng::Vec2 at) {
        Evasion::Chaser chaser;
        chaser.at = at;
        chaser.pursues = true;
        chaser.speed = 3;
        chaser.depthSlowdown = 1.5f;
        chaser.depthWeight = 1.8f;
        return chaser;
    }
    TestGame game;
    Player* player = nullptr;
    Room* room = nullptr;
};

}  // namespace

// The search keeps its own copy of the floor: one that drifted from the
// room's answers would steer the bot by walls that are not there.
TEST_F(EvasionSearch, ItsFloorAnswersExactlyAsEveryRoomDoes) {
    std::vector<const Room*> rooms;
    for (const auto& each : game.gamePlay().instantiatedRooms)
        rooms.push_back(each.get());
    for (const auto& each : game.gamePlay().instantiatedTrapRooms)
        rooms.push_back(each.get());
    ASSERT_GT(rooms.size(), 2u);
    for (const Room* each : rooms) {
        const Evasion::Floor floor(*each);
        const float roomY = each->transform().position().y;
        for (float y = roomY - 6; y < roomY - 1.5f; y += 0.0137f) {
            ASSERT_EQ(floor.SpaceRatio(y), each->GetSpaceRatio(y)) << each->roomId << " at " << y;
            const eng::Vec2 walls = floor.Walls(floor.SpaceRatio(y)), limits = each->limitX(y);
            ASSERT_EQ(walls.x, limits.x) << each->roomId << " at " << y;
            ASSERT_EQ(walls.y, limits.y) << each->roomId << " at " << y;
        }
    }
}

TEST_F(EvasionSearch, RunsFromAPursuerAndAroundABoxAhead) {
    const Evasion::Chaser seek = Pursuer({-1.5f, -3.75f});
    const eng::Vec2 away = Evasion::SafestWay(*player, *room, seek, 1);
    EXPECT_GT(away.x, 0.5f) << "away from it, towards the goal";

    Evasion::Box box;
    box.present = true;
    box.at = {1.5f, -3.75f};
    box.halfSize = {0.6f, 0.6f};
    const eng::Vec2 around = Evasion::SafestWay(*player, *room, seek, 1, box);
    EXPECT_GT(around.x, 0) << "still away from the pursuer";
    // The first way, run for as long as it is followed, keeps out of the box.
    const eng::Vec2 end = player->pos + eng::Vec2{around.x * 4, around.y * 2} * 0.6f;
    EXPECT_FALSE(std::fabs(end.x - box.at.x) < box.halfSize.x && std::fabs(end.y - box.at.y) < box.halfSize.y)
        << around.x << ", " << around.y;
}

TEST_F(EvasionSearch, KeepingStillWinsEveryTieWhereItHelps) {
    Evasion::Chaser far;
    far.at = {-8, -3.75f};
    far.depthWeight = 1.8f;
    far.stillHelps = true;
    const eng::Vec2 way = Evasion::SafestWay(*player, *room, far, 0);
    EXPECT_EQ(way.x, 0);
    EXPECT_EQ(way.y, 0);
    far.stillHelps = false;
    EXPECT_NEAR(Evasion::SafestWay(*player, *room, far, 0).Length(), 1, 1e-5f) << "the first way that ties";
}
