/*
 * Checks the bot's fast escape search against a slow reference written out here. PlainScore walks
 * one two-part plan step by step, moving the chaser first and then the character, and
 * PlainSafestWay tries the plans and keeps the first direction of the best. The tests first
 * compare the search's floor with the rooms' own answers, then look at a few hand-placed scenes,
 * and last run both searches over 240 seeded scenes and demand identical results. That identity
 * depends on both trying the plans in the same order, since the earlier of two equal plans wins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "game/bot/Evasion.h"
#include "game/player/Player.h"
#include "game/world/GameData.h"
#include "game/world/Room.h"
#include "support/TestGame.h"

namespace {

using E = Evasion;

// The search as plainly as it can be put: every plan followed from the
// start, the room asked at every step. The fast one must choose as it does.
eng::Vec2 Way(int i) {
    // A negative index means standing still. The others are unit vectors spread evenly round the
    // circle, starting with way 0, which is (1, 0).
    if (i < 0) return {0, 0};
    const float angle = float(i) * 2 * eng::kPi / float(E::kWays);
    return {std::cos(angle), std::sin(angle)};
}

// Scores one plan: `first` is run for kFirstSteps steps, `then` for the rest. The result is the
// closest the chaser came, capped, plus the pull of the goal, unless the box is hit on the way.
float PlainScore(const Player& player, const Room& room, const E::Chaser& chaser, float goal, const E::Box& avoid,
                 eng::Vec2 first, eng::Vec2 then) {
    const eng::Vec2 range = GamePlay::instance()->data().romRangeY;
    const float roomY = room.transform().position().y;
    const float front = roomY + range.x + 0.1f, back = roomY + range.y - 0.1f;
    float worst = 1e9f;
    eng::Vec2 at = player.pos, it = chaser.at;
    for (int step = 1; step <= E::kSteps; ++step) {
        const float t = float(step) * E::kStep;
        eng::Vec2 move = chaser.velocity;
        // A pursuer aims at where the character stood when the step began, because `at` moves only
        // further down. Swapping the two moves would change every score.
        if (chaser.pursues || chaser.goesToSpot) {
            move = (chaser.pursues ? at : chaser.spot) - it;
            const float length = move.Length();
            // Within one step's travel of its spot the chaser stops instead of overshooting. For a
            // pursuer the tiny limit only keeps the division by `length` away from zero.
            const float stop = chaser.pursues ? 1e-4f : E::kStep * chaser.speed;
            move = length > stop ? move * (chaser.speed / length) : eng::Vec2{0, 0};
            move.y /= chaser.depthSlowdown;
        }
        it += move * E::kStep;
        const eng::Vec2 way = step <= E::kFirstSteps ? first : then;
        // The ratio belongs to the depth the step starts from, so it is read before `at` moves.
        const float ratio = room.GetSpaceRatio(at.y);
        at += eng::Vec2{way.x * E::kRunSpeed, way.y * E::kCrossSpeed} * (ratio * E::kStep);
        // Depth is clamped before the sides, because the walls' x depends on the depth reached.
        at.y = eng::Clamp(at.y, front, back);
        const eng::Vec2 limits = room.limitX(at.y);
        at.x = eng::Clamp(at.x, limits.x + E::kWallGap, limits.y - E::kWallGap);
        worst = std::min(worst, E::Reach(at - it, chaser.depthWeight));
        if (avoid.present) {
            const eng::Vec2 box{avoid.at.x, E::Bounce(avoid.at.y, avoid.velocity.y, t, front, back - 0.1f)};
            const eng::Vec2 d = at - box;
            // Touching the box ends the plan and throws away the clearance gathered so far. The
            // factor shrinks with time: 1.5 for a hit at 0.5 s, 1 for a hit at 1 s.
            if (std::fabs(d.x) < avoid.halfSize.x && std::fabs(d.y) < avoid.halfSize.y) return E::kBoxPenalty * (2 - t);
        }
    }
    // The cap makes all plans that keep far enough away equally safe, so the goal decides between
    // them. With goal 0 they tie exactly.
    return std::min(worst, E::kSafeEnough) + E::kGoalPull * (at.x - player.pos.x) * goal;
}

eng::Vec2 PlainSafestWay(const Player& player, const Room& room, const E::Chaser& chaser, float goal,
                         const E::Box& avoid) {
    eng::Vec2 best{0, 0};
    float bestScore = -1e9f;
    // Standing still, index -1, is tried only where it helps, and then before the rest. The second
    // direction starts from the same index, so its stride lands on other ways in that case.
    const int from = chaser.stillHelps ? -1 : 0;
    for (int i = from; i < E::kWays; ++i)
        for (int j = from; j < E::kWays; j += E::kThenEvery) {
            const float score = PlainScore(player, room, chaser, goal, avoid, Way(i), Way(j));
            // Strictly greater: of equal plans the earliest stays. Only the first direction is
            // kept, as the second merely shows what it leads to.
            if (score > bestScore) bestScore = score, best = Way(i);
        }
    return best;
}

// The character in room 0 of the fixture, a chaser beside it.
class EvasionSearch : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        player = game.gamePlay().player.get();
        room = game.gamePlay().currentRoom.get();
        player->SetPos({0, -3.75f});
    }
    // Borrowed pointers to the rooms of the chain followed by the trap rooms, valid as long as the
    // game keeps those rooms.
    std::vector<const Room*> AllRooms() {
        std::vector<const Room*> rooms;
        for (const auto& each : game.gamePlay().instantiatedRooms)
            rooms.push_back(each.get());
        for (const auto& each : game.gamePlay().instantiatedTrapRooms)
            rooms.push_back(each.get());
        return rooms;
    }
    // Runs at 3 units a second along the floor and 3 / 1.5 = 2 straight across it. Its velocity
    // stays unset, since a pursuer's movement is worked out from the character's place.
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
    const std::vector<const Room*> rooms = AllRooms();
    // Without several rooms the loop would prove little, or pass without comparing anything.
    ASSERT_GT(rooms.size(), 2u);
    for (const Room* each : rooms) {
        const Evasion::Floor floor(*each);
        const float roomY = each->transform().position().y;
        // The odd step samples some 330 depths per room. Equality is exact because even a rounding
        // difference could tip a tie between plans.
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
    // The direction has length 1, so x above 0.5 means within 60 degrees of straight right.
    EXPECT_GT(away.x, 0.5f) << "away from it, towards the goal";

    Evasion::Box box;
    box.present = true;
    // The box covers x from 0.9 to 2.1 and y from -4.35 to -3.15, right across the straight way
    // out.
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
    // Goal 0 removes the pull to either side, so only clearance could separate the plans.
    const eng::Vec2 way = Evasion::SafestWay(*player, *room, far, 0);
    EXPECT_EQ(way.x, 0);
    EXPECT_EQ(way.y, 0);
    far.stillHelps = false;
    EXPECT_NEAR(Evasion::SafestWay(*player, *room, far, 0).Length(), 1, 1e-5f) << "the first way that ties";
}

// Chasers of every kind near and far, boxes in the way or not, each side or
// none to head for, in rooms along the chain and in a trap room.
TEST_F(EvasionSearch, ChoosesAsThePlainSearchDoesWhereverTheyAre) {
    // The fixed seed gives the same scenes on each run of a build, so a round named in a failure
    // can be repeated.
    std::mt19937 random(7);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const std::vector<const Room*> rooms = AllRooms();
    ASSERT_GT(rooms.size(), 2u);
    const GameData& data = game.gamePlay().data();
    for (int round = 0; round < 240; ++round) {
        const Room& where = *rooms[size_t(round) % rooms.size()];
        const eng::Vec2 roomAt = where.transform().position().xy();
        const float y = roomAt.y + uniform(data.romRangeY.x, data.romRangeY.y);
        const eng::Vec2 limits = where.limitX(y);
        player->SetPos({uniform(limits.x, limits.y), y});
        E::Chaser chaser;
        // One round in five puts the chaser 3 to 9 units off, where many plans reach the cap and
        // the order of ties matters.
        const float off = round % 5 == 0 ? uniform(3, 9) : uniform(0.2f, 2.5f);
        const float angle = uniform(0, 2 * eng::kPi);
        chaser.at = player->pos + eng::Vec2{std::cos(angle) * off, std::sin(angle) * off * 0.5f};
        // Rounds take turns between a pursuer, one bound for a spot and one that keeps its
        // velocity. The goal below turns in step with them: -1, 0, 1.
        chaser.pursues = round % 3 == 0;
        chaser.goesToSpot = round % 3 == 1;
        chaser.spot = player->pos + eng::Vec2{uniform(-1.5f, 1.5f), uniform(-0.5f, 0.5f)};
        chaser.velocity = {uniform(-5, 5), uniform(-1, 1)};
        chaser.speed = uniform(1, 5);
        chaser.depthSlowdown = uniform(1, 2);
        chaser.depthWeight = uniform(1, 2);
        chaser.stillHelps = round % 4 == 1;
        E::Box box;
        box.present = round % 2 == 1;
        box.at = player->pos + eng::Vec2{uniform(-2, 2), uniform(-1, 1)};
        box.velocity = {0, uniform(-2, 2)};
        box.halfSize = {uniform(0.3f, 1), uniform(0.2f, 0.6f)};
        const float goal = float(round % 3) - 1;
        const eng::Vec2 fast = E::SafestWay(*player, where, chaser, goal, box);
        const eng::Vec2 plain = PlainSafestWay(*player, where, chaser, goal, box);
        // Both results come from the same set of directions, so picking even a neighbouring one
        // fails here.
        ASSERT_EQ(fast.x, plain.x) << "round " << round;
        ASSERT_EQ(fast.y, plain.y) << "round " << round;
    }
}
