#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/bot/SpiderPilot.h"

namespace {

// A floor from -7 to 7 along, -5 to -2.5 across; the character in the middle.
const eng::Vec2 kAlong{-7, 7};
const eng::Vec2 kAcross{-5, -2.5f};

// Where the character is after running `way` for `seconds` (at the pilot's own low speeds), kept on the floor.
eng::Vec2 After(eng::Vec2 at, eng::Vec2 way, float seconds) {
    eng::Vec2 end = at + eng::Vec2{way.x * 3.2f, way.y * 1.6f} * seconds;
    end.x = eng::Clamp(end.x, kAlong.x, kAlong.y);
    end.y = eng::Clamp(end.y, kAcross.x, kAcross.y);
    return end;
}

}  // namespace

TEST(SpiderDodge, TheBiteReachesFartherAlongTheFloorThanAcrossIt) {
    EXPECT_FLOAT_EQ(SpiderPilot::Clearance({0, 0}, {0, 0}), -1);
    EXPECT_NEAR(SpiderPilot::Clearance({0.95f, 0}, {0, 0}), 0, 1e-5f);
    EXPECT_NEAR(SpiderPilot::Clearance({0, -0.75f}, {0, 0}), 0, 1e-5f);
    EXPECT_LT(SpiderPilot::Clearance({0.8f, 0.5f}, {0, 0}), 0) << "inside both reaches";
}

// Each case: leaps seen coming, and the character must be clear of every one when it lands.
TEST(SpiderDodge, RunsClearOfEveryLandingSpotWithoutRunningOffTheFloor) {
    struct Case {
        const char* what;
        eng::Vec2 at;
        std::vector<SpiderPilot::Leap> leaps;
        eng::Vec2 goal;
    } cases[] = {
        {"standing where it lands", {0, -3.5f}, {{{0, -3.5f}, 0.45f}}, {1, 0}},
        {"walking right, aimed ahead", {0, -3.5f}, {{{0.8f, -3.5f}, 0.4f}}, {1, 0}},
        {"at the left end, aimed on it", {-6.9f, -3.5f}, {{{-6.9f, -3.5f}, 0.45f}}, {-1, 0}},
        {"one either side", {0, -3.5f}, {{{-1, -3.5f}, 0.45f}, {{1, -3.5f}, 0.45f}}, {1, 0}},
        {"two on the side it heads for", {0, -3.5f}, {{{0.3f, -3.5f}, 0.45f}, {{0.8f, -3.7f}, 0.45f}}, {1, 0}},
    };
    for (const Case& c : cases) {
        const eng::Vec2 way = SpiderPilot::WayOut(c.at, c.leaps, {}, kAlong, kAcross, c.goal, {0, 0});
        EXPECT_NEAR(way.Length(), 1, 1e-4f) << c.what;
        for (const SpiderPilot::Leap& leap : c.leaps)
            EXPECT_GT(SpiderPilot::Clearance(After(c.at, way, leap.landsIn), leap.target), 0) << c.what;
    }
}

TEST(SpiderDodge, ClearOfEverySpotItHeadsForItsGoalAndPassesCrawlersOnAnotherLane) {
    const eng::Vec2 at{0, -3.5f};
    // A leap landing far off leaves every way clear: the goal decides.
    const std::vector<SpiderPilot::Leap> aside{{{-6, -3.5f}, 0.4f}};
    EXPECT_GT(SpiderPilot::WayOut(at, aside, {}, kAlong, kAcross, {1, 0}, {-1, 0}).x, 0.9f);
    EXPECT_LT(SpiderPilot::WayOut(at, aside, {}, kAlong, kAcross, {-1, 0}, {1, 0}).x, -0.9f);
    // A crawler straight ahead on its lane: on past it, but off that lane.
    const std::vector<eng::Vec2> ahead{{1.5f, -3.5f}};
    const eng::Vec2 way = SpiderPilot::WayOut(at, {}, ahead, kAlong, kAcross, {1, 0}, {1, 0});
    EXPECT_GT(std::fabs(way.y), 0.3f);
}

TEST(SpiderDodge, OnlyACrawlerInPounceReachCrowdsTheCharacter) {
    // The same distance off, along the floor and across it: depth counts four times in its reach.
    EXPECT_LT(SpiderPilot::Crowding({0, -3.5f}, {{2.12f, -3.5f}}), 0) << "along the floor";
    EXPECT_FLOAT_EQ(SpiderPilot::Crowding({0, -3.5f}, {{1.5f, -5}}), 0) << "across the floor";
    EXPECT_FLOAT_EQ(SpiderPilot::Crowding({0, -3.5f}, {{5, -3.5f}}), 0) << "far off";
    EXPECT_FLOAT_EQ(SpiderPilot::Crowding({0, -3.5f}, {}), 0);
    EXPECT_FLOAT_EQ(SpiderPilot::Crowding({0, -3.5f}, {{1, -3.5f}}), -1) << "it reaches the spot meanwhile";
    EXPECT_LT(SpiderPilot::Crowding({0, -3.5f}, {{5, -3.5f}, {2.5f, -3.5f}}),
              SpiderPilot::Crowding({0, -3.5f}, {{3, -3.5f}}))
        << "the nearest counts";
}
